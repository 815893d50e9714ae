// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/checkmenuitem.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// Presents one checkable menu command to assistive technology as a childless check box.
// checkMenuItemInterface() picks the menu and creates the object, which keeps no state of its own
// and reads every answer from the action and the menu when asked. A press passes from doAction()
// through the check in actionNames() to a queued trigger of the action. state(), text(), rect()
// and the press dereference the pointers directly, so isValid() must hold before they are called.
class CheckMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckMenuItemAccessible(QAction* action, QMenu* menu) : m_action(action), m_menu(menu) {}

    bool isValid() const override { return m_action && m_menu; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // A check box: the role that screen readers read a check state from, set or not.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item of a closed menu counts as invisible even while its action is visible.
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        // The item is no widget with a focus of its own, so the menu's highlighted action stands
        // for it.
        state.focused = m_menu->activeAction() == m_action;
        state.disabled = !m_action->isEnabled();
        state.checkable = true;
        state.checked = m_action->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return QString(m_action->text()).remove(QLatin1Char('&'));
        case QAccessible::Accelerator: return m_action->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description: return m_action->toolTip() == m_action->text() ? QString() : m_action->toolTip();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // The geometry is relative to the menu: an item at (0, 40) in a menu at (300, 200) on the
        // screen gives (300, 240), its size unchanged.
        const QRect area = m_menu->actionGeometry(m_action);
        return {m_menu->mapToGlobal(area.topLeft()), area.size()};
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, so its address differs from
        // that of the object, and a void pointer cannot correct that later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // doAction() checks names against this list, so a disabled command also refuses to run.
        if (!m_action->isEnabled())
            return {};
        return {pressAction(), toggleAction()};
    }

    void doAction(const QString& name) override
    {
        if (!actionNames().contains(name))
            return;
        // Queued, so that a dialog opened by the command does not hold up the caller.
        QMetaObject::invokeMethod(m_action, &QAction::trigger, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Neither object is owned; each pointer turns null when its object is destroyed, which
    // isValid() reports.
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

} // namespace

namespace ui {

QAccessibleInterface* checkMenuItemInterface(QAction* action)
{
    if (!action || !action->isCheckable() || action->isSeparator())
        return nullptr;
    // Owners that are not menus, such as a tool bar, are skipped; with several menus the first one
    // supplies parent, position and visibility.
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new CheckMenuItemAccessible(action, menu);
    return nullptr;
}

} // namespace ui

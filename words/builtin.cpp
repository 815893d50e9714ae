// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six built-in lists as Windows-1250 bytes; "\xF9" is the lower-case ring "u",
// the only lower-case letter in them.
#include "words/builtin.h"

namespace words {

// The lists keep the rows they were typed in.
// clang-format off
// WordList (positions 0..130), then CityList (131..201, its last five slots empty).
const std::array<std::string_view, WordListSize + CityListSize> WordAndCityList = {
    "SLOVO", "JARO", "NOHA", "KOLO", "LOUKA", "PRIVATIZACE", "LUSTR", "RADI\xC1TOR",
    "STOLE\xC8" "EK", "SLUN\xC9\xC8KO", "P\xCDSE\xD2", "KALKULA\xC8KA", "KARTA", "KALEND\xC1\xD8",
    "SK\xD8\xCD\xD2", "Z\xC1" "CHOD", "OKNO", "\xC8" "ASOPIS", "MAPA", "LAMPA", "HODINY",
    "NEJNEOBHOSPODA\xD8OV\xC1VATELN\xCCJ\x8A\xCDMI", "D\xF9M", "BAR\xC1K", "ODPADL\xCDK",
    "KALEND\xC1\xD8", "D\xCDRA", "HROMOSVOD", "SEX", "KATALOG", "TOALETN\xCD PAP\xCDR",
    "\x8E" "EHLI\xC8KA", "\xD8" "EKA", "STOJAN NA TU\x8EKY", "VESM\xCDR", "HV\xCCZDY", "SUPERNOVA",
    "LOGO", "RECIDIVA", "TRESTN\xDD \xC8IN", "ZLO\xC8INEC", "\xC8" "ERN\xC1 D\xCDRA",
    "MIMOZEM\x8A\x8D" "AN\xC9", "K\x8A" "ANDY", "VTIP", "V\xCCTA", "BOBKOV\xDD LIST", "VODA",
    "BEDNA", "OKAP", "KAZETA", "HOSPODA", "FILM", "KOST", "MU\x8E", "P\xC1N", "HRAD", "\x8E" "ENA",
    "R\xF9\x8E" "E", "P\xCDSE\xD2", "STROJ", "M\xCCSTO", "MO\xD8" "E", "KU\xD8" "E", "STAVEN\xCD",
    "BIBLE", "TA\x8AKA", "MRAKY", "V\xDDHLED", "KUFR", "DOKUMENTY", "SN\xCCMOVNA", "PARLAMEN",
    "SLOVN\xCDK", "V\xC1NO\xC8KA", "V\xC1NOCE", "NEMOC", "VLAK", "KO\xC8I\xC8\xC1K", "HLUP\xC1K",
    "KALHOTY", "RUCE", "\x8AP\xCDNA", "HRU\x8AKA", "JABLKO", "\xC8" "ERV", "KL\xCD\xC8" "E", "DUHA",
    "HODINA", "TMA", "SV\xCCTLO", "VL\xC1" "DA", "ST\xC1T", "REPUBLIKA", "KR\xC1LOVSTV\xCD",
    "KR\xC1L", "HOLUB", "ZV\xCD\xD8" "E", "MED\xF9ZA", "HOUBA", "SADBA", "HAJN\xDD", "JELEN",
    "\x8APUNT", "VANA", "DROBE\xC8KY", "K\xF9LNA", "TARASNICE", "KOBKA", "HROB", "D\xCCJEPIS",
    "MATEMATIKA", "\xC8" "ESK\xDD JAZYK", "P\xD8\xCDRODOPIS", "T\xCCLOCVIK", "FYZIKA",
    "V\xDDTVARN\xC1 V\xDD" "CHOVA", "ANGLICK\xDD JAZYK", "KONVERZACE", "VLASTIV\xCC" "DA", "CHLEBA",
    "KYLOGRAM", "PACHOLEK", "MEDV\xCC" "D", "OBYVATEL", "BYT", "LY\x8E" "E", "P\xDD" "CHA",
    "NETOP\xDDR", "HN\xF9J", "M\xCDSTNOST",
    "PRHA", "BRNO", "PA\xD8\xCD\x8E", "LOND\xDDN", "DALLAS", "DOBRU\x8AKA", "NEW YORK", "HUSTON",
    "RIO DE JANEIRO", "HRADEC KR\xC1LOV\xC9", "RYCHNOV NAD KN\xCC\x8ENOU", "PLZE\xD2",
    "KARLOVY VARY", "CHOMUTOV", "\xC8" "ESK\xC9 BUD\xCCJOVICE", "JIHLAVA", "PROST\xCCJOV",
    "\xDAST\xCD NAD LABEM", "V\xCD" "DE\xD2", "BERL\xCDN", "MOSKVA", "LITOMY\x8AL", "P\xD8IBYSLAV",
    "RUZYN\xCC", "DOMA\x8ELICE", "KO\x8AICE", "LOS ANGELES", "\xD8\xCDM", "AT\xC9NY", "DOLY",
    "SYDNY", "\xD8\xCD\xC8" "ANY", "\xC8" "ESK\xDD KRUMLOV", "STRAKONICE", "OPAVA", "OSTRAVA",
    "CHRUDIM", "T\xC1" "BOR", "P\xCDSEK", "HAVL\xCD\xC8K\xF9V BROD", "\xC8\xC1SLAV",
    "KUTN\xC1 HORA", "\xC8" "ERN\xC1 HORA", "RAKOVN\xCDK", "TEPLICE", "D\xCC\xC8\xCDN",
    "KARLOVY VARY", "PRACHATICE", "\x8E" "AMBREK", "LAN\x8AKROUN", "\x8AUMPERK",
    "UHERSK\xC9 HRADI\x8AT\xCC", "SOKOLOV", "A\x8A", "CHEB", "ZNOJMO", "TREN\xC8\xCDN",
    "BAGD\xC1" "D", "K\xC1HIRA", "DENVER", "SAN FRANCISKO", "MONTREAL", "KARAKAS", "SAKRAMENTO",
    "BUDAPE\x8A\x8D", "V\xCD" "DE\xD2", "", "", "", "", "",
};

// A hex escape takes in each hex digit that follows it, so a literal is closed and reopened where
// the next letter is A to F. "BO\x8E" "ENA" is one name of six bytes; unbroken, the escape would
// run on into the E. "B\xCCLA" needs no break, as L is no hex digit. Only a comma ends a name:
// with one dropped, two names join, the array still compiles and its last slot turns empty.
// Repeats hold slots of their own: "BO\x8E" "ENA" stands at 24 and 64, so an even draw gives it
// two chances in 131.
const std::array<std::string_view, NameListSize> NameList = {
    "JANA", "ADAM", "GEORGE", "JEROME", "\x8EOFIE", "LUCIE", "MARK\xC9TA", "PETR", "DANIEL",
    "ONDRA", "IRENA", "VENDULA", "RICHARD", "APOLENA", "KARINA", "RADMILA", "DIANA", "DALIMIL",
    "VILMA", "VILHAUS", "BART", "LISA", "MARGE", "B\xCCLA", "BO\x8E" "ENA", "ILONA",
    "\xC8" "ESTM\xCDR", "BOBY", "LEONARDO", "MICHELANGELO", "BLA\x8E" "EJ", "BRUDAN", "KLOBUS",
    "KOLOMAJZNA", "KEBULE", "ROB\xC1TKO", "BORIS", "IVAN", "FILIP", "PETRA", "BED\xD8ICH", "MIREK",
    "JARKA", "RYCHLONO\x8EKA", "\xC8" "ERVEN\xC1\xC8" "EK", "ROCKY", "RAMBO", "FRND\xC1K",
    "RADOVAN", "KOPYTO", "M\xD2OUK", "NOV\xC1K", "EVA", "\x8A\xC1RKA", "VERONIKA", "ROMAN", "HONZA",
    "FRANTI\x8A" "EK", "HANA", "ZUZANA", "TEREZA", "SKUBAN", "OLD\xD8ICH", "\x8A" "EHREZ\xC1" "DA",
    "BO\x8E" "ENA", "SELENA", "MACGYVER", "ANGUS", "PEGGY", "LJUBA", "SV\xCCTLANA", "LEONA", "DITA",
    "ARNO\x8AT", "KLAUDIE", "P\xD8" "EMYSL", "TA\x8D\xC1NA", "KVIDO", "HUGO", "KRYST\xC1NA",
    "IGN\xC1" "C", "ANDREJ", "VAV\xD8INEC", "LUDV\xCDK", "OLGA", "J\xC1" "CHYM", "SILVESTR", "ZITA",
    "JERON\xDDM", "IGN\xC1" "C", "L\xDD" "DIE", "SKO\xC8" "DOPOLE", "AD\xC9LA", "LU\xCF" "EK",
    "ALENA", "PAVL\xCDNA", "MATOU\x8A", "\x8AIMON", "BERTA", "\xC8" "EN\xCCK", "\xC8" "ENISLAV",
    "FELIX", "EV\x8E" "EN", "LEOPOLD", "AL\x8E" "B\xCCTA", "NIKOLA", "CEC\xCDLIE", "KLEMENT",
    "XENIE", "REN\xC9", "OND\xD8" "EJ", "BOBE\x8A", "PATRICIE", "PROKOP", "NORA", "BO\xD8" "EK",
    "ANNA", "J\xC1" "CHYM", "MICHAL", "LUK\xC1\x8A", "VLAD\xCCNA", "MAXA", "JONY", "MICHAL", "MIKI",
    "LOPLOP", "RADANA", "BLAKE", "IGOR", "BABAJAGA", "ADOLF",
};

// All slots 0..70 are filled, so one more word fails to compile until ComputerListSize in the
// header grows with it. One word fewer does compile and leaves an empty string at position 70,
// still inside the draw bound. A space is part of its entry: "CD ROM" is a single entry of six
// bytes. The entry at position 64 is written in three pieces, broken before an E and before a D,
// and joins into 15 bytes. "LOPLOP" stands in NameList too, so the text of a word does not tell
// which list it came from.
const std::array<std::string_view, ComputerListSize> ComputerList = {
    "TISK\xC1RNA", "MONITOR", "HARDWARE", "SOFTWARE", "TURBO", "MICROSOFT", "LOPLOP", "PLUMBAREK",
    "EDITOR", "CD ROM", "COMPUTER", "RAM", "OPERA\xC8N\xCD PAM\xCC\x8D", "ZVUKOV\xC1 KARTA", "BYTE",
    "SAVE", "ADRES\xC1\xD8", "WINDOWS", "DOS", "PASCAL", "BASIC", "DELPHI", "DOOM", "DUKE NUKEM",
    "MY\x8A", "KL\xC1VESNICE", "KABELY", "TABULKOV\xDD PROCESOR", "MIKROFON", "VIRUS", "KLIK KLAK",
    "SCORE", "PC", "DISKETA", "EROR", "SLUCH\xC1TKA", "RADIOTRACK", "OBR\xC1ZKY", "VIDEOKARTA",
    "MODEM", "INTERNET", "DELETE", "INSERT", "HOME", "END", "EXIT", "QUITE", "RANDOM", "JOISTICK",
    "RAZOR", "APPOGE", "PROGRAM\xC1TOR", "PA\xD8IT", "\x8A" "ET\xD8I\xC8 OBRAZOVKY", "XEROX",
    "TERTIX", "DISPLAY", "HRY", "PAINTBRUSH", "IF", "ELSE", "WWW", "E MAIL", "DIGIT\xC1LN\xCD",
    "K\xD8" "EM\xCDKOV\xC9 \xDA" "DOL\xCD", "SOUND", "MUSIC", "PLAY", "OPEN", "CLOSE", "NOTEBOOK",
};

// Commas inside the quotes belong to the proverb and only those outside separate entries, so the
// first row holds two proverbs, not four. Some entries also contain a hyphen between spaces, so
// code that walks an entry meets more than letters and spaces. This is the shortest list: its
// positions end at 38, and an index drawn with the bound of another list can run past the end,
// which operator[] does not check. The proverb at position 13 comes again at 21 and fills a slot
// each time. In "ST\xD8\xCD" "BRO" the backslash ends the first escape, so only the second needs a
// break.
const std::array<std::string_view, ProverbListSize> ProverbList = {
    "KDO \x8A" "ET\xD8\xCD, M\xC1 ZA T\xD8I", "MLUVITI ST\xD8\xCD" "BRO, ML\xC8" "ETI ZLATO",
    "KDO JIN\xC9MU J\xC1MU KOP\xC1, S\xC1M DO N\xCD PAD\xC1",
    "NE\x8AT\xCCST\xCD VE H\xD8" "E, \x8AT\xCCST\xCD V L\xC1SCE",
    "\xC8\xCDM V\xCD" "C T\xCDM L\xCDP", "CO M\xF9\x8E" "E\x8A UD\xCCLAT DNES, TO NEODKL\xC1" "DEJ",
    "BEZ PR\xC1" "CE NEJSOU KOL\xC1\xC8" "E", "CO \xC8" "ECH TO MUZIKANT",
    "S V\xDD\x8AKOU STOUP\xC1 I CENA", "HOST DO DOMU, B\xF9H DO DOMU",
    "NE\x8E BYS \xD8" "EKL \x8AVEC", "JEDNO JABLKO DENN\xCC, ZAH\xC1N\xCD DOKTORA",
    "KAM NECHOD\xCD SLUNCE, TAM CHOD\xCD L\xC9KA\xD8", "\xC8" "AS JSOU PEN\xCDZE",
    "P\xDD" "CHA P\xD8" "EDCH\xC1Z\xCD P\xC1" "D", "LEHCE NABYL, LEHCE POZBYL",
    "SYT\xDD HLADOV\xC9MU NEV\xCC\xD8\xCD", "VESEL\xC1 MYSL P\xF9L ZDRAV\xCD",
    "KDO CHCE V\xCD" "C, NEM\xC1 NIC", "PR\xC1" "CE KVAPN\xC1, M\xC1LO PLATN\xC1",
    "BEZ PEN\xCCZ DO HOSPODY NELEZ", "\xC8" "AS JSOU PEN\xCDZE",
    "NEMUS\xCD PR\x8A" "ET, JEN KDY\x8E KAPE", "NIKDY NEN\xCD POZD\xCC",
    "LE\x8E M\xC1 KR\xC1TK\xC9 NOHY", "KDO L\x8E" "E TEN KRADE", "SLIBY CHYBY",
    "KDO POZD\xCC CHOD\xCD, S\xC1M SOB\xCC \x8AKOD\xCD",
    "KDO D\xD8\xCDV P\xD8\xCDJDE, TEN D\xD8\xCDV MELE", "KDO ZAV\xC1H\xC1 - NE\x8E" "ERE",
    "\xD8" "E\x8A" "ETEM VODU NENABERE\x8A", "CO T\xCC NEP\xC1L\xCD - NEHAS",
    "\xD8" "E\xC8I SE MLUV\xCD A PIVO PIJE", "A\x8D JSME BLB\xCD, JEN KDY\x8E JSME ZDRAV\xCD",
    "CO O\xC8I NEVID\xCD, TO SRDCE NEBOL\xCD", "KOMU SE NELEN\xCD, TOMU SE ZELEN\xCD",
    "O KOM SE MLUV\xCD, TEN SE ZJEV\xCD", "MY O VLKU A VLK ZA DVE\xD8MI",
    "O KOM SE MLUV\xCDV\xC1, NA BL\xCDZKU B\xCDV\xC1",
};

// The views point into string literals, which live as long as the program, so a copied view stays
// valid and nobody frees it. Their lengths count Windows-1250 bytes, one to a character:
// "K\xF9\xD2" has length 3. The text is not UTF-8 and has to pass through fromCp1250() before it
// is used as such. Bytes from 0x80 up are negative where char is signed, so convert them to
// unsigned char before comparing them with a number or using them as an index. A const array is
// private to its source file by default; the extern declarations in the header make these lists
// visible elsewhere.
const std::array<std::string_view, NatureListSize> NatureList = {
    "PRASE", "V\xF9L", "K\xF9\xD2", "KOBYLA", "KO\xC8KA", "PES", "KYTKA", "R\xF9\x8E" "E", "KOZA",
    "SLEPICE", "KOHOUT", "TULIP\xC1N", "FIALKY", "PAMPELI\x8AKA", "BLECHA", "D\xD8" "EVOTO\xC8",
    "KROKOD\xDDL", "HAD", "MEDV\xCC" "D", "ROR\xDDS", "PAPOU\x8A" "EK", "KR\xC1L\xCDK",
    "ZAJ\xCD" "C", "TELE", "SELE", "SVIN\xCC", "PODSVIN\xC8" "E", "STROM", "LI\xC1NA",
    "L\xCDSKOV\xDD KE\xD8", "HOVNIV\xC1L", "MRCHO\x8EROUT", "\x8E" "ELVA", "KRYSA", "MY\x8A",
    "HOUBA", "\x8E\xCD\x8E" "ALA", "\x8E\xC1" "BA", "ROPUCHA", "M\xDDVAL", "TR\xC1VA", "KONOP\xCD",
    "KOP\xD8IVA", "BODL\xC1K", "FIKUS", "PETRKL\xCD\xC8", "SN\xCC\x8E" "ENKA", "KV\xCCT", "PT\xC1K",
    "OREL", "VR\xC1NA", "\x8AKRKAVKA", "KAVKA", "SUP", "B\xF9VOL", "B\xDDK", "NETOP\xDDR",
    "SLEP\xDD\x8A", "V\xC8" "ELA", "VOSA", "SR\x8A" "E\xD2", "\xC8MEL\xC1K", "MOUCHA", "MASA\xD8KA",
    "HOVADO", "V\xC1\x8EKA", "JELEN", "KAMZ\xCDK", "LI\x8AKA", "TCHO\xD8", "MOD\xD8\xCDN",
};

// clang-format on

} // namespace words

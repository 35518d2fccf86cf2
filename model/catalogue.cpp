/*
 * Holds the fixed table of skin objects and answers questions about them by index. An index's
 * position in the table decides its kind, and the kind decides how many descriptors, fixed fields
 * and type names it has. Default lines and store suffixes are put together from the table's line
 * heads, and the button queries cut fields out of those default lines. indexOfDefinitionLine goes
 * the other way, from a line to an index. Reordering or inserting rows therefore means changing
 * the ranges in kindOf, isScrollBarPart and isButton as well.
 */
#include "model/catalogue.h"

#include "model/fields.h"

#include <QStringList>

#include <stdexcept>

namespace ql {

// Seven comma-separated fields that describe one element; defaultLine appends them once for each
// element of the object.
const QStringView DefaultDescriptor = u"StretchBoth,none.png,0,0,0,0,255";

namespace {

using B = Band;

// clang-format off
const std::array<CatalogueEntry, ObjectCount> kCatalogue = {{
    {u"Window",           u"MainBG",           {},                          u"$window:Main,ID=Background",                       {0, 0, 250, 500},   false, {}, -1, B::None},
    {u"StatusBarPanel",   u"StatusBarPanel",   {QT_TRANSLATE_NOOP("ql::ModelTexts", "Фон статус панели")},         u"$StatusBarPanel:Main,ID=StatusBar",                {5, 451, 240, 20},  false, {}, -1, B::Panels},
    {u"FrameImg",         u"FrameImg",         {QT_TRANSLATE_NOOP("ql::ModelTexts", "Фон Frame`а")},               u"$FrameImg:Main,ID=FrameCaption",                   {5, 432, 240, 20},  false, {}, -1, B::Panels},
    {u"EventAreaImg",     u"EventAreaImg",     {QT_TRANSLATE_NOOP("ql::ModelTexts", "Фон панели событий")},        u"$EventAreaImg:Main,ID=EventArea",                  {5, 470, 240, 20},  false, {}, -1, B::Panels},
    {u"Background",       u"CLBackground",     {QT_TRANSLATE_NOOP("ql::ModelTexts", "Фон списка контактов")},      u"$Background:CL,ID=Background",                     {5, 30, 226, 403},  false, {}, -1, B::ListElements},
    {u"SelectedObject",   u"SelectedObject",   {QT_TRANSLATE_NOOP("ql::ModelTexts", "Выделенный объект\r\n")},     u"$SelectedObject:CL,ID=Selection",                  {5, 96, 226, 23},   false, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Пример контакта")}, -1, B::ListElements},
    {u"ScrollBarBG",      u"ScrollBarBG",      {QT_TRANSLATE_NOOP("ql::ModelTexts", "Фон полосы прокрутки")},      u"$scrollBack:Main,ID=ScrollBar,Part=Back",          {230, 44, 15, 375}, false, {}, -1, B::ScrollBar},
    {u"ScrollBarBTNup",   u"ScrollBarBTNup",   {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка прокрутки в верх")},   u"$scrollBtnUp:Main,ID=ScrollBar,Part=UpLineButton", {230, 30, 15, 15},  false, {}, -1, B::ScrollBar},
    {u"ScrollBarBTNdown", u"ScrollBarBTNdown", {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка прокрутки в низ")},    u"$scrollBtnDn:Main,ID=ScrollBar,Part=DownLineButton", {230, 418, 15, 15}, false, {}, -1, B::ScrollBar},
    {u"ScrollBarTUMB",    u"ScrollBarTUMB",    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Ползунок")},                  u"$scrollThumb:Main,ID=ScrollBar,Part=Thumb",        {230, 224, 15, 100}, false, {}, -1, B::ScrollBar},
    {u"MainMenu",         u"BTNMainMenu",      {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка главного меню")},      u"$BTNMainMenu:MButton,ID=mainmenu,sPush,CList/ShowMainMenu,0,0,0,0,-----,0,0,Main Menu",                   {0, 0, 25, 25},   true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка главного меню")}, 2, B::Buttons},
    {u"StatusMenu",       u"BTNStatusMenu",    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка статус меню")},        u"$BTNStatusMenu:MButton,ID=statusmenu,sPush,CList/ShowStatusMenu,0,0,0,0,-----,0,0,Show Status Menu",      {40, 8, 16, 16},  true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка меню статуса")}, 3, B::Buttons},
    {u"Close",            u"BTNClose",         {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка выключения")},         u"$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda",                  {224, 0, 25, 25}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка закрытия миранды")}, 0, B::Buttons},
    {u"Minimize",         u"BTNMinimize",      {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка минимизации")},        u"$BTNMinimize:MButton,ID=minimize,sPush,CList/ShowHide,0,0,0,0,-----,0,0,Hide Window",                     {200, 0, 25, 25}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка минимизации")}, 1, B::Buttons},
    {u"Settings",         u"BTNSettings",      {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка настройки")},          u"$BTNSettings:MButton,ID=optionsmenu,sPush,Options/OptionsCommand,0,0,0,0,-----,0,0,Show Options",        {100, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка настройки")}, 4, B::Buttons},
    {u"ContactSerch",     u"BTNContactSerch",  {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка поиска контакта")},    u"$BTNContactSerch:MButton,ID=findaddmenu,sPush,FindAdd/FindAddCommand,0,0,0,0,-----,0,0,Find/Add Contacts", {115, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка поиска контакта")}, 8, B::Buttons},
    {u"About",            u"BTNAbout",         {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка \"О программе ...\"")}, u"$BTNAbout:MButton,ID=about,sPush,Help/AboutCommand,0,0,0,0,-----,0,0,Miranda About",                      {160, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка \"О программе...\"")}, 5, B::Buttons},
    {u"MyDetals",         u"BTNMyDetals",      {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка ред. мои данные")},    u"$BTNUserDetails:MButton,ID=details,sPush,UserInfo/ShowDialog,0,0,0,0,-----,0,0,View/Change My Details",   {145, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка ред. мои детали")}, 7, B::Buttons},
    {u"DBEditorMenu",     u"BTNDBEditorMenu",  {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка вызова DB++")},        u"$BTNDBEditorMenu:MButton,ID=dbeditormenu,sPush,DBEditorpp/MenuCommand,0,0,0,0,-----,0,0,Database Editor++", {175, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка редактор базы")}, 6, B::Buttons},
    {u"OnlineOffline",    u"BTNOnlineOffline", {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка OnLine/OffLine")},     u"$BTNOnlineOffLine:MButton,ID=onoffline,sSwitch,CList/ToggleHideOffline,CList/HideOffline,b1,0,0,0,0,-----,0,0,Show/Hide offline Users", {55, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка OnLine/OffLine")}, 9, B::Buttons},
    {u"Groups",           u"BTNGroups",        {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вкл./Выкл. Группы")},  u"$BTNGroups:MButton,ID=groupsonoff,sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups,b1,0,0,0,0,-----,0,0,Hide groups",          {70, 8, 16, 16},  true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вк./Вык. Группы")}, 10, B::Buttons},
    {u"Sound",            u"BTNSound",         {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вкл./Выкл. Звук")},    u"$BTNSound:MButton,ID=soundonoff,sSwitch,CList/ToggleSound,Skin/UseSound,b1,0,0,0,0,-----,0,0,Enable/disable sounds",                   {85, 8, 16, 16},  true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вк./Вык. Звук")}, 11, B::Buttons},
    {u"PopUps",           u"BTNPopUps",        {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вкл./Выкл. PopUp`s")}, u"$BTNPopups:MButton,ID=popup,sSwitch,PopUp/EnableDisableMenuCommand,PopUp/ModuleIsEnabled,b1,0,0,0,0,-----,0,0,Popups On/Off",        {130, 8, 16, 16}, true, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка Вк./Вык. PopUp`s")}, 12, B::Buttons},
    {u"OpenGroup",        u"OpenGroup",        {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открытая группа")},           u"$GroupOpen:CL,ID=Row",                             {5, 52, 226, 23},   false, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Пример открытой группы")}, -1, B::ListElements},
    {u"CloseGroup",       u"CloseGroup",       {QT_TRANSLATE_NOOP("ql::ModelTexts", "Закрытая группа")},           u"$GroupClosed:CL,ID=Row",                           {5, 30, 226, 23},   false, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Пример закрытой группы")}, -1, B::ListElements},
    {u"OpenSubGroup",     u"OpenSubGroup",     {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открытая суб-группа")},       u"$SubGroupOpen:CL,ID=Row",                          {5, 74, 226, 23},   false, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Пример открытой суб-группы")}, -1, B::ListElements},
    {u"CloseSubGroup",    u"CloseSubGroup",    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Закрытая суб-группа")},       u"$SubGroupClosed:CL,ID=Row",                        {5, 118, 226, 23},  false, {QT_TRANSLATE_NOOP("ql::ModelTexts", "Пример закрытой суб-группы")}, -1, B::ListElements},
}};

// The order is tied to the table above: the number near the end of each button's row is its
// position here. Close has 0, Minimize 1 and PopUps 12, so moving an entry means renumbering those
// rows.
const std::array<UserText, 13> kCommandEntries = {{
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Выход")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Свернуть")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть главное меню")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть меню статуса")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть окно \"Настройки...\"")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть окно \"О программе...\"")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть окно \"Редактор базы\"")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть окно \"Личные данные...\"")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Открыть окно \"Найти и добавить контакты...\"")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Показать/Скрыть отключенных")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Использовать/Отключить группы")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Включить/Отключить звуки")},
    {QT_TRANSLATE_NOOP("ql::ModelTexts", "Включить/Выключить всплывающие окна")},
}};
// clang-format on

const QString kCheckBoxPrefix = QStringLiteral("CheckBox_");

// Fields after the object name that a store restores from the catalogue.
int fixedFieldCount(int index)
{
    // The count takes in the class after the colon. ":Main,ID=StatusBar" has 2, a scroll bar part
    // adds its "Part=", a push button adds its style and service, and a switch has two more after
    // the service. storeSuffix relies on each head having at least this many fields.
    switch (kindOf(index)) {
    case ObjectKind::LC:
        return isScrollBarPart(index) ? 3 : 2;
    case ObjectKind::BC:
        return 4;
    case ObjectKind::DBC:
        return 6;
    case ObjectKind::CLC:
        return 2;
    }
    return 2;
}

} // namespace

const std::array<CatalogueEntry, ObjectCount> &catalogue()
{
    return kCatalogue;
}

const CatalogueEntry &catalogueAt(int index)
{
    // Throws instead of reading past the table. The functions that build on a row's texts come
    // through here, so the -1 of a failed search ends in an exception there.
    if (index < 0 || index >= ObjectCount)
        throw std::out_of_range("catalogue index out of range");
    return kCatalogue[static_cast<size_t>(index)];
}

ObjectKind kindOf(int index)
{
    // Ranges over the table's order: 0 to 9, 10 to 18, 19 to 22, and the rest. The index is not
    // checked: -1 counts as LC and anything above 26 as CLC, so callers check first where that
    // matters.
    if (index <= 9)
        return ObjectKind::LC;
    if (index <= 18)
        return ObjectKind::BC;
    if (index <= 22)
        return ObjectKind::DBC;
    return ObjectKind::CLC;
}

bool isScrollBarPart(int index)
{
    // The four rows whose heads share ID=ScrollBar and differ in their "Part=" field.
    return index >= 6 && index <= 9;
}

bool isButton(int index)
{
    // Push buttons and switches together, so this range has to match the BC and DBC ranges in
    // kindOf.
    return index >= 10 && index <= 22;
}

int elementCount(int index)
{
    // The number of descriptors that follow an object's head in its default line: a switch has 6,
    // twice as many as a push button.
    switch (kindOf(index)) {
    case ObjectKind::LC:
        return 1;
    case ObjectKind::DBC:
        return 6;
    case ObjectKind::BC:
    case ObjectKind::CLC:
        return 3;
    }
    return 1;
}

QString kindCode(int index)
{
    switch (kindOf(index)) {
    case ObjectKind::LC:
        return QStringLiteral("LC");
    case ObjectKind::BC:
        return QStringLiteral("BC");
    case ObjectKind::DBC:
        return QStringLiteral("DBC");
    case ObjectKind::CLC:
        return QStringLiteral("CLC");
    }
    return QString();
}

QString storeKindCode(int index)
{
    // Puts "S" before the kind: LC becomes "SLC" and DBC becomes "SDBC".
    return u'S' + kindCode(index);
}

QString checkBoxName(int index)
{
    const CatalogueEntry &e = catalogueAt(index);
    // An object without a caption gets no check box, shown by an empty name. Index 23 gives
    // "CheckBox_OpenGroup".
    return e.caption.isEmpty() ? QString() : kCheckBoxPrefix + e.control.toString();
}

QString controlFromCheckBox(const QString &checkBoxName)
{
    // Undoes checkBoxName by cutting off as many characters as the prefix has. The prefix itself
    // is not compared, so pass only names that checkBoxName made.
    return checkBoxName.mid(kCheckBoxPrefix.size());
}

int indexOfControl(QStringView control)
{
    // An exact comparison with upper and lower case told apart; an unknown name gives -1, which
    // must be tested before it is used as an index.
    for (int i = 0; i < ObjectCount; ++i)
        if (kCatalogue[static_cast<size_t>(i)].control == control)
            return i;
    return -1;
}

int indexOfKey(QStringView key)
{
    // The same search over the keys, the names that loadCommand and storeCommand put after "Get"
    // and "Set".
    for (int i = 0; i < ObjectCount; ++i)
        if (kCatalogue[static_cast<size_t>(i)].key == key)
            return i;
    return -1;
}

QString loadCommand(int index)
{
    // Index 23 gives "GetOpenGroup", and storeCommand gives "SetOpenGroup" for it.
    return QStringLiteral("Get") + catalogueAt(index).key.toString();
}

QString storeCommand(int index)
{
    return QStringLiteral("Set") + catalogueAt(index).key.toString();
}

QString defaultLine(int index)
{
    // Index 23 gives "$GroupOpen:CL,ID=Row" followed by three copies of the default descriptor. No
    // comma ends the line, since each copy brings its own comma in front.
    QString line = catalogueAt(index).defaultHead.toString();
    for (int i = 0; i < elementCount(index); ++i)
        line += u',' + DefaultDescriptor.toString();
    return line;
}

QString storeSuffix(int index)
{
    const QString head = catalogueAt(index).defaultHead.toString();
    const QStringList fields = head.split(u',');
    // Starts at the colon, which leaves out the object name, so that the suffix can follow another
    // name. The first field is the start of the head, so the colon's position is the same in both.
    QString suffix = fields.first().mid(head.indexOf(u':'));
    // From 1, because the class in the first field is already counted. A scroll bar's back gives
    // ":Main,ID=ScrollBar,Part=Back," with the closing comma ready for the fields that follow.
    for (int i = 1; i < fixedFieldCount(index); ++i)
        suffix += u',' + fields[i];
    return suffix + u',';
}

QString buttonId(int index)
{
    // Read from the default line, so this is the ID the table gives, whatever a loaded line says.
    // Objects that are not buttons also have an ID field, hence the test.
    return isButton(index) ? GetFieldValue(defaultLine(index), 1, 0) : QString();
}

QString buttonService(int index)
{
    // In the heads of push buttons and switches alike, the service comes right after the style, as
    // in "sPush,CList/ShowMainMenu".
    return isButton(index) ? GetField(defaultLine(index), 3) : QString();
}

QString buttonStateSetting(int index)
{
    // Only switches name a setting after the service, such as CList/HideOffline. In a push
    // button's head that place already holds the first 0, so other kinds give an empty string.
    return kindOf(index) == ObjectKind::DBC ? GetField(defaultLine(index), 4) : QString();
}

const std::array<UserText, 13> &commandEntries()
{
    return kCommandEntries;
}

UserText typeNameText(int entry)
{
    // Entry 0 is the push button; any other number gives the switch, so there is no range to
    // check.
    return entry == 0 ? UserText{QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка")}
                      : UserText{QT_TRANSLATE_NOOP("ql::ModelTexts", "Кнопка переключатель")};
}

QString typeNameEntry(int entry)
{
    return typeNameText(entry).toString();
}

QString typeName(int index)
{
    // Objects that are not buttons have no type name and give an empty string.
    switch (kindOf(index)) {
    case ObjectKind::BC:
        return typeNameEntry(0);
    case ObjectKind::DBC:
        return typeNameEntry(1);
    default:
        return QString();
    }
}

namespace {

// What identifies an object's line, upper-cased, from its default line.
struct LineSignature {
    // `part` is simply the field after the ID: "Part=" for scroll bar pieces and the style for
    // buttons. In an object whose head ends with the ID it is the first descriptor field,
    // StretchBoth in a default line.
    QString id, cls, part, command;
};

LineSignature signatureOf(const QString &line)
{
    // Upper-casing both the defaults and the line being looked up makes the search ignore letter
    // case.
    const Fields f = SplitFields(line);
    return {f[1].toUpper(), HeadClass(line).toUpper(), f[2].toUpper(), f[3].toUpper()};
}

} // namespace

int indexOfDefinitionLine(const QString &line)
{
    // Built on the first call and kept, as the table does not change.
    static const std::array<LineSignature, ObjectCount> defaults = [] {
        std::array<LineSignature, ObjectCount> a;
        for (int i = 0; i < ObjectCount; ++i)
            a[static_cast<size_t>(i)] = signatureOf(defaultLine(i));
        return a;
    }();
    const LineSignature s = signatureOf(line);
    for (int i = 0; i < ObjectCount; ++i) {
        const LineSignature &d = defaults[static_cast<size_t>(i)];
        // The group rows are left out of the search: they share the class CL and ID=Row, so these
        // fields cannot tell them apart and such a line gives -1.
        if (kindOf(i) != ObjectKind::LC || d.id != s.id)
            continue;
        // Objects sharing an ID are told apart by what differs between them.
        bool distinct = true;
        // Window and Background share ID=Background but differ in class, so a CL line is turned
        // down for Window and accepted for Background. The scroll bar pieces are told apart by
        // their part in the same way. When no other LC object has the ID, the ID alone decides and
        // class and part are not looked at.
        for (int j = 0; j < ObjectCount; ++j) {
            const LineSignature &o = defaults[static_cast<size_t>(j)];
            if (j == i || kindOf(j) != ObjectKind::LC || o.id != d.id)
                continue;
            // A difference counts only where the two defaults differ: when they agree on the
            // class, a line with another class is not refused for it.
            if ((o.cls != d.cls && s.cls != d.cls) || (o.part != d.part && s.part != d.part))
                distinct = false;
        }
        if (distinct)
            return i;
    }
    for (int i = 0; i < ObjectCount; ++i) {
        const LineSignature &d = defaults[static_cast<size_t>(i)];
        // Buttons are matched by style and service and not by ID, so one given another ID is still
        // found. The services in the table are all different, which leaves at most one match.
        if (isButton(i) && s.part == d.part && s.command == d.command)
            return i;
    }
    return -1;
}

} // namespace ql

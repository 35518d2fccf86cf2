/*
 * Builds the include boxes in three collapsible bands and reports their ticks as includeToggled()
 * with the object's catalogue index. The constructor makes each band with addBand() and fills it
 * from a table of control names; every name is looked up in the catalogue and its box stored in
 * m_boxes under that index. A band is known by its place in m_headers and m_bodies, so the order
 * of the addBand() calls decides which title retranslate() gives it. openBand() keeps m_open, the
 * header arrows and the visible body in step.
 */
#include "designer/elementlist.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ql {

namespace {

// The order of the boxes inside their bands, which is not the catalogue's.
constexpr std::array<QStringView, 13> kButtonBand = {
    u"BTNClose",    u"BTNMinimize",     u"BTNMainMenu", u"BTNStatusMenu",   u"BTNOnlineOffline",
    u"BTNGroups",   u"BTNSound",        u"BTNSettings", u"BTNContactSerch", u"BTNPopUps",
    u"BTNMyDetals", u"BTNDBEditorMenu", u"BTNAbout",
};
// Names in these tables must match the catalogue's control names, since indexOfControl() finds the
// object by them.
constexpr std::array<QStringView, 3> kPanelBand = {u"StatusBarPanel", u"FrameImg", u"EventAreaImg"};
constexpr std::array<QStringView, 4> kScrollBarGroup = {
    u"ScrollBarBTNup",
    u"ScrollBarBG",
    u"ScrollBarTUMB",
    u"ScrollBarBTNdown",
};
constexpr std::array<QStringView, 6> kListBand = {
    u"CLBackground", u"CloseGroup", u"OpenGroup", u"OpenSubGroup", u"SelectedObject", u"CloseSubGroup",
};

} // namespace

ElementList::ElementList(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("ElementsGroup"));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ElementsScrollBox"));
    // Lets the content follow the size of the area and grow or shrink as bands open and close.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(scroll);

    // Has no parent yet; setWidget() below hands it to the scroll area, which then owns it.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ElementsContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    const auto addBoxes = [this](QWidget *body, QVBoxLayout *into, auto names) {
        for (QStringView control : names) {
            const int index = indexOfControl(control);
            // Index 0 is the window background, which has no box, so a name must resolve to 1 or
            // more. Q_ASSERT tests this in debug builds only.
            Q_ASSERT(index > 0);
            auto *box = new QCheckBox(body);
            box->setObjectName(checkBoxName(index));
            // toggled() also fires for setChecked() in code, but not when the box already has that
            // state. The index is captured by value because the connection outlives the loop.
            connect(box, &QCheckBox::toggled, this, [this, index](bool on) { emit includeToggled(index, on); });
            m_boxes[static_cast<size_t>(index)] = box;
            into->addWidget(box);
        }
    };

    QWidget *buttons = addBand(content);
    // The cast holds because addBand() gives each body a QVBoxLayout.
    addBoxes(buttons, static_cast<QVBoxLayout *>(buttons->layout()), kButtonBand);
    QWidget *panels = addBand(content);
    addBoxes(panels, static_cast<QVBoxLayout *>(panels->layout()), kPanelBand);
    QWidget *list = addBand(content);
    auto *scrollGroup = new QGroupBox(list);
    m_scrollGroup = scrollGroup;
    scrollGroup->setObjectName(QStringLiteral("ScrollBarGroup"));
    auto *scrollColumn = new QVBoxLayout(scrollGroup);
    scrollColumn->setContentsMargins(6, 2, 2, 2);
    scrollColumn->setSpacing(1);
    addBoxes(scrollGroup, scrollColumn, kScrollBarGroup);
    // Added before the band's own six boxes, so the scroll bar group stands above them.
    static_cast<QVBoxLayout *>(list->layout())->addWidget(scrollGroup);
    addBoxes(list, static_cast<QVBoxLayout *>(list->layout()), kListBand);

    // Header and body alternate, so that a band opens directly below its own header.
    for (size_t i = 0; i < m_headers.size(); ++i) {
        column->addWidget(m_headers[i]);
        column->addWidget(m_bodies[i]);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    openBand(0);
    retranslate();
}

void ElementList::retranslate()
{
    setTitle(tr("Элементы"));
    m_headers[0]->setText(tr("Кнопки"));
    m_headers[1]->setText(tr("Панельки"));
    m_headers[2]->setText(tr("Элементы КЛ"));
    m_scrollGroup->setTitle(tr("Полоса прокрутки:"));
    for (int index = 0; index < ObjectCount; ++index)
        if (QCheckBox *box = checkBox(index))
            box->setText(catalogueAt(index).caption.translated());
}

void ElementList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

QWidget *ElementList::addBand(QWidget *content)
{
    // The new band's number is the count of headers already stored: 0 for the first call, 2 for
    // the third. The arrays hold three, so a fourth band needs larger ones and a wider loop in
    // openBand().
    const int band = static_cast<int>(
        std::count_if(m_headers.begin(), m_headers.end(), [](QToolButton *h) { return h != nullptr; }));
    auto *header = new QToolButton(content);
    header->setObjectName(QStringLiteral("Band%1").arg(band + 1));
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setAutoRaise(true);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    // A click on the open band passes -1 and closes it. The click has already flipped the header's
    // checked state, and openBand() sets it again to agree with m_open. Its setChecked() calls do
    // not emit clicked(), so this does not run in a circle.
    connect(header, &QToolButton::clicked, this, [this, band] { openBand(m_open == band ? -1 : band); });

    auto *body = new QWidget(content);
    body->setObjectName(QStringLiteral("Band%1Body").arg(band + 1));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 0, 2, 4);
    layout->setSpacing(1);

    m_headers[static_cast<size_t>(band)] = header;
    m_bodies[static_cast<size_t>(band)] = body;
    return body;
}

void ElementList::openBand(int band)
{
    m_open = band;
    // Goes through all three bands, so opening band 1 also closes 0 and 2; -1 equals no index and
    // closes them all.
    for (int i = 0; i < 3; ++i) {
        const bool open = i == band;
        m_headers[static_cast<size_t>(i)]->setChecked(open);
        m_headers[static_cast<size_t>(i)]->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_bodies[static_cast<size_t>(i)]->setVisible(open);
    }
}

} // namespace ql

/*
 * Builds the contact-list window as child widgets whose order of creation and raising decides
 * which covers which. The constructor makes the backdrop, then the picture controls, then the
 * captions and icons, and the guides last so that they lie on top. The arrays are indexed by
 * catalogue index, row, icon or side, so a lookup does not depend on the stacking order. Texts and
 * the backdrop picture are set in retranslate(), which needs the controls and captions to exist
 * and runs again on a language change.
 */
#include "designer/mockup.h"

#include "designer/picturecontrol.h"
#include "designer/rowicons.h"
#include "model/mockupsize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace ql {

namespace {

// Bottom to top. The catalogue holds each object once; only the host's
// drawing order, which differs from the catalogue's, is given here.
constexpr std::array<QStringView, ObjectCount> kStackingOrder = {
    u"MainBG",         u"StatusBarPanel",  u"FrameImg",      u"ScrollBarBG",     u"ScrollBarTUMB", u"ScrollBarBTNdown",
    u"ScrollBarBTNup", u"BTNMainMenu",     u"BTNClose",      u"BTNMinimize",     u"BTNStatusMenu", u"BTNOnlineOffline",
    u"BTNGroups",      u"BTNSound",        u"BTNSettings",   u"BTNContactSerch", u"BTNPopUps",     u"BTNMyDetals",
    u"BTNAbout",       u"BTNDBEditorMenu", u"EventAreaImg",  u"CLBackground",    u"CloseGroup",    u"OpenGroup",
    u"SelectedObject", u"OpenSubGroup",    u"CloseSubGroup",
};

// The list area over the background, bottom to top; the icons and the guides
// follow. Rows and captions interleave as the host paints them.
constexpr std::array<QStringView, 10> kListStacking = {
    u"CloseGroup",          u"CloseLabel",   u"OpenGroup",     u"OpenLabel",     u"SelectedObject",
    u"SelectedObjectLabel", u"OpenSubGroup", u"CloseSubGroup", u"SubCloseLabel", u"SubOpenLabel",
};

// Buttons and list rows report the pointer passing over them.
bool hasHover(int index)
{
    return isButton(index) || kindOf(index) == ObjectKind::CLC || catalogueAt(index).key == u"SelectedObject";
}

} // namespace

Mockup::Mockup(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setFixedSize(MockupWidth, MockupHeight);

    m_backdrop = new QLabel(this);
    m_backdrop->setObjectName(QStringLiteral("Image5"));
    // One pixel larger than the mock-up each way; the parent clips the excess.
    m_backdrop->setGeometry(0, 0, MockupWidth + 1, MockupHeight + 1);

    // A new child lies above its earlier siblings, so creating the controls in this order stacks
    // them from bottom to top.
    for (QStringView name : kStackingOrder) {
        const int index = indexOfControl(name);
        // Each name in the stacking list must be a catalogue control; the assertion tells of a
        // mismatch in debug builds only.
        Q_ASSERT(index >= 0);
        const CatalogueEntry &entry = catalogueAt(index);
        PictureControl *c = hasHover(index) ? new HoverPictureControl(this) : new PictureControl(this);
        c->setObjectName(entry.control.toString());
        c->setGeometry(entry.bounds);
        // Only the two scroll bar arrows scale their picture to the control; the others draw it at
        // its own size.
        c->setStretch(name == u"ScrollBarBTNup" || name == u"ScrollBarBTNdown");
        c->setVisible(index == 0); // the window background is always there
        // Stored by catalogue index, not by place in the stacking list, since control() and
        // indexOf() count that way.
        m_controls[static_cast<size_t>(index)] = c;
    }
    // The captions copy the geometry of the row controls, so those must exist by now.
    addCaptionsAndIcons();
    addGuides();
    retranslate();
}

void Mockup::retranslate()
{
    // The backdrop picture has words in it, so it is painted anew for each language.
    m_backdrop->setPixmap(QPixmap::fromImage(paintBackdrop()));
    for (int index = 0; index < ObjectCount; ++index)
        control(index)->setToolTip(catalogueAt(index).tooltip.translated());
    for (int row = 0; row < RowCount; ++row)
        caption(row)->setText(QCoreApplication::translate("ql::Mockup", rows()[static_cast<size_t>(row)].caption));
}

void Mockup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Mockup::addCaptionsAndIcons()
{
    for (int row = 0; row < RowCount; ++row) {
        const RowEntry &entry = rows()[static_cast<size_t>(row)];
        auto *label = new CaptionLabel(QString(), this);
        label->setObjectName(entry.label.toString());
        // A caption starts on the same rectangle as its row's picture; here it is given no text,
        // which retranslate() supplies.
        label->setGeometry(rowControl(row)->geometry());
        label->hide();
        m_captions[static_cast<size_t>(row)] = label;
    }
    // Each raise() puts a widget above all its siblings, so going through the list from bottom to
    // top leaves them in that order. The captions are found by object name, so they must have been
    // created and named first.
    for (QStringView name : kListStacking)
        findChild<QWidget *>(name.toString(), Qt::FindDirectChildrenOnly)->raise();

    // Icons are created after the rows were raised and so lie above them.
    for (int i = 0; i < IconCount; ++i) {
        const IconEntry &entry = icons()[static_cast<size_t>(i)];
        auto *icon = new QLabel(this);
        icon->setObjectName(entry.name.toString());
        const QImage art = paintRowIcon(entry.art);
        icon->setPixmap(QPixmap::fromImage(art));
        icon->resize(art.size());
        // Clicks on an icon reach the caption under it.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->hide();
        m_icons[static_cast<size_t>(i)] = icon;
    }
    // The host draws its buttons over the list: a button placed over a row stays visible.
    for (QStringView name : kStackingOrder)
        if (isButton(indexOfControl(name)))
            controlNamed(name)->raise();
}

void Mockup::addGuides()
{
    // The guides start at the default margins. Left and top margins serve directly as coordinates,
    // while right and bottom ones are measured from the far edge and must be converted.
    const ClientMargins margins;
    const std::array<std::pair<GuideSide, int>, 4> places = {{
        {GuideSide::Left, margins.left},
        {GuideSide::Right, guideXForRight(margins.right)},
        {GuideSide::Top, margins.top},
        {GuideSide::Bottom, guideYForBottom(margins.bottom)},
    }};
    for (const auto &[side, place] : places) {
        auto *guide = new MarginGuide(side, this);
        guide->setPlace(place);
        guide->hide();
        // The side's enum value is the index that guide() uses, so the order of the list above
        // does not matter.
        m_guides[static_cast<size_t>(side)] = guide;
    }
}

PictureControl *Mockup::rowControl(int row) const
{
    return controlNamed(rows()[static_cast<size_t>(row)].control);
}

void Mockup::bringToFront(QWidget *control)
{
    control->raise();
    // Raising the control put it above the guides as well, so they are raised again after it.
    for (MarginGuide *guide : m_guides)
        guide->raise();
}

PictureControl *Mockup::controlNamed(QStringView name) const
{
    const int index = indexOfControl(name);
    return index < 0 ? nullptr : control(index);
}

int Mockup::indexOf(const QWidget *widget) const
{
    // Compares pointers only, so a caption, an icon or a foreign widget gives -1.
    for (int i = 0; i < ObjectCount; ++i)
        if (m_controls[static_cast<size_t>(i)] == widget)
            return i;
    return -1;
}

} // namespace ql

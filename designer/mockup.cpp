#include "designer/mockup.h"

#include "designer/ridleyimg.h"
#include "model/binding.h"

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

// Buttons and list rows report the pointer passing over them.
bool HasHover(int index)
{
    return IsButton(index) || KindOf(index) == ObjectKind::CLC || CatalogueAt(index).key == u"SelectedObject";
}

} // namespace

Mockup::Mockup(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setFixedSize(MockupWidth, MockupHeight);

    auto *backdrop = new QLabel(this);
    backdrop->setObjectName(QStringLiteral("Image5"));
    backdrop->setGeometry(0, 0, MockupWidth + 1, MockupHeight + 1);
    backdrop->setPixmap(QPixmap::fromImage(PaintBackdrop()));

    for (QStringView name : kStackingOrder) {
        const int index = IndexOfControl(name);
        Q_ASSERT(index >= 0);
        const CatalogueEntry &entry = CatalogueAt(index);
        PictureControl *c = HasHover(index) ? new TRidleyImg(this) : new PictureControl(this);
        c->setObjectName(entry.control.toString());
        c->setGeometry(entry.bounds);
        c->setToolTip(entry.tooltip.toString());
        c->setStretch(name == u"ScrollBarBTNup" || name == u"ScrollBarBTNdown");
        c->setVisible(index == 0); // the window background is always there
        m_controls[static_cast<size_t>(index)] = c;
    }
}

PictureControl *Mockup::controlNamed(QStringView name) const
{
    const int index = IndexOfControl(name);
    return index < 0 ? nullptr : control(index);
}

int Mockup::indexOf(const QWidget *widget) const
{
    for (int i = 0; i < ObjectCount; ++i)
        if (m_controls[static_cast<size_t>(i)] == widget)
            return i;
    return -1;
}

} // namespace ql

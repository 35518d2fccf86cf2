/*
 * Shows the picture slots of the edited object and turns clicks, right presses, menu choices and
 * file drops into signals that carry the slot number. Nothing is loaded or edited here, and a
 * right press does not open the menu by itself: popUpMenu() does. setSlotsInUse() sets sizes and
 * the enabled state while setStateNames() sets the texts; neither calls the other, so a change of
 * object needs both. placeSlots() owns the positions and retranslate() the texts. Slots count from
 * 1, the arrays behind them from 0.
 */
#include "designer/slotspanel.h"

#include "app/errortexts.h"
#include "designer/editorpanel.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/droppedfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace ql {

namespace {

constexpr int SlotSize = 50;
// Frames are 54 wide, so the full spacing leaves 2 pixels between them.
constexpr int SlotPitch = 56;
constexpr int SlotLeft = 16;
constexpr int SlotTop = 20;
constexpr int FrameMargin = 2;
constexpr int FrameSize = SlotSize + 2 * FrameMargin;
// Slots 2-6 in use are a little taller than their frames' inside; out of use
// they and their frames collapse to thin lines.
constexpr int InUseHeight = 52;
constexpr int CollapsedHeight = 2;
struct SlotRow {
    int left;  // slot 1's x
    int pitch; // from one slot's x to the next
};

// The full spacing where the group's inside holds it; in a narrower group
// the frames come closer, never overlapping, and the row is centred.
SlotRow slotRow(const QRect &inside)
{
    // The last pixel of the sixth frame at full spacing: 16 - 2 + 56 * 5 + 54 - 1 = 347. The full
    // row is used only if the inside reaches from 14 or less to 347 or more.
    const int fullRight = SlotLeft - FrameMargin + SlotPitch * (SlotCount - 1) + FrameSize - 1;
    if (inside.left() <= SlotLeft - FrameMargin && fullRight <= inside.right())
        return {SlotLeft, SlotPitch};
    // At the lower bound of 54 the frames touch. An inside 330 wide gives (330 - 54) / 5 = 55, and
    // so a row of 329.
    const int pitch = qBound(FrameSize, (inside.width() - FrameSize) / (SlotCount - 1), SlotPitch);
    const int row = pitch * (SlotCount - 1) + FrameSize;
    // The row is measured from the first frame's edge, but the result is the picture's x, hence
    // the added margin. When the inside is narrower than the row, the row starts at the left edge
    // instead of being centred.
    return {inside.left() + qMax(0, (inside.width() - row) / 2) + FrameMargin, pitch};
}

const char *const kUnused = QT_TRANSLATE_NOOP("ql::SlotsPanel", "Не используется");
const char *const kNormal = QT_TRANSLATE_NOOP("ql::SlotsPanel", "Обычное");

} // namespace

SlotPicture::SlotPicture(int slot, QWidget *parent) : QWidget(parent), m_slot(slot)
{
    setObjectName(QStringLiteral("Picture%1").arg(slot));
    setProperty("tag", slot);
    setAcceptDrops(true);
}

void SlotPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void SlotPicture::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = m_picture.size();
    // Pictures are only ever shrunk: in a 50 x 50 slot, 100 x 40 becomes 50 x 20, while 20 x 20
    // keeps its size.
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.drawImage(target, m_picture);
}

void SlotPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightPressed(m_slot);
}

void SlotPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the slot before letting go cancels the click. A disabled slot gets no mouse
    // events and so emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_slot);
}

// A slot out of use, or a drag that is no single local picture file, shows
// the refusing cursor: the drop is never taken, and nothing is said.
void SlotPicture::dragEnterEvent(QDragEnterEvent *event)
{
    if (isEnabled() && !droppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void SlotPicture::dragMoveEvent(QDragMoveEvent *event)
{
    // Each move is answered anew, with the same test as on entry and on the drop.
    if (isEnabled() && !droppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void SlotPicture::dropEvent(QDropEvent *event)
{
    const QString path = isEnabled() ? droppedPictureFile(event->mimeData()) : QString();
    // An empty path stands for both refusals: a slot out of use and an unsuitable drag.
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit pictureDropped(m_slot, path);
}

void SlotFrame::setBoxLook(bool box)
{
    m_box = box;
    update();
}

void SlotFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    if (m_box) {
        QColor fill = p.color(QPalette::Highlight);
        // The pen takes the colour before its alpha is lowered, so the border stays solid around a
        // see-through fill.
        painter.setPen(fill);
        fill.setAlpha(90);
        painter.setBrush(fill);
        // A 1 wide pen draws one pixel past the rectangle's size, so the right and bottom edges
        // are pulled in to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.setPen(p.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(p.color(QPalette::Light));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

SlotsPanel::SlotsPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GraphicsGroup"));
    for (int k = 1; k <= SlotCount; ++k) {
        // Later children lie on top, so the frame must be created before its picture or it would
        // cover it.
        auto *frame = new SlotFrame(this);
        frame->setObjectName(QStringLiteral("Select%1").arg(k));
        frame->setProperty("tag", k);
        frame->resize(FrameSize, FrameSize);
        auto *picture = new SlotPicture(k, this);
        picture->resize(SlotSize, SlotSize);
        // Only slot 1 starts enabled, matching the single state name set below. The others keep
        // their full size until setSlotsInUse() is called.
        picture->setEnabled(k == 1);
        connect(picture, &SlotPicture::clicked, this, &SlotsPanel::slotClicked);
        connect(picture, &SlotPicture::rightPressed, this, &SlotsPanel::slotRightPressed);
        connect(picture, &SlotPicture::pictureDropped, this, &SlotsPanel::pictureDropped);
        m_frames[static_cast<size_t>(k - 1)] = frame;
        m_pictures[static_cast<size_t>(k - 1)] = picture;
    }
    addMenu(1, "N1", "N2");
    for (int k = 2; k <= SlotCount; ++k) {
        // The numbers run on in pairs: slot 2 gets MenuItem1 and MenuItem2, slot 6 gets MenuItem9
        // and MenuItem10.
        const QByteArray edit = "MenuItem" + QByteArray::number(2 * k - 3);
        const QByteArray reset = "MenuItem" + QByteArray::number(2 * k - 2);
        addMenu(k, edit.constData(), reset.constData());
    }

    const auto help = [this](const char *name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(infoIcon());
        button->setIconSize(QSize(14, 14));
        button->setAutoRaise(true);
        button->resize(20, 20);
        return button;
    };
    infoButton7 = help("InfoButton7");
    information8 = help("Information8");
    m_stateNames = {QString::fromUtf8(kNormal)};
    // 20 + 52 + 4 + 22 = 98: the top offset, the tallest slot, a gap and the row of help buttons.
    setFixedHeight(SlotTop + InUseHeight + 4 + 22);
    setMinimumWidth(narrowestWidth());
    // This and retranslate() reach for every slot, menu and help button, so they must come after
    // all of them have been created.
    placeSlots();
    retranslate();
}

int SlotsPanel::narrowestWidth() const
{
    const QMargins margins = contentsMargins();
    // Leaves an inside of 324, the width at which slotRow() comes down to frames that touch.
    return margins.left() + SlotCount * FrameSize + margins.right();
}

void SlotsPanel::placeSlots()
{
    const SlotRow row = slotRow(contentsRect());
    for (int k = 1; k <= SlotCount; ++k) {
        // The pitch counts between pictures, and each frame sits one margin up and to the left of
        // its own.
        const int x = row.left + row.pitch * (k - 1);
        picture(k)->move(x, SlotTop);
        frame(k)->move(x - FrameMargin, SlotTop - FrameMargin);
    }
    infoButton7->move(row.left - FrameMargin, SlotTop + InUseHeight + 4);
    information8->move(row.left - FrameMargin + 22, SlotTop + InUseHeight + 4);
}

void SlotsPanel::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    placeSlots();
}

void SlotsPanel::retranslate()
{
    setTitle(tr("Графика:"));
    // Two help buttons share the group: each says which part it explains.
    const QString subject = captionAsName(title());
    infoButton7->setToolTip(tr("Справка: %1 (имена рисунков переключателя)").arg(subject));
    information8->setToolTip(tr("Справка: %1 (меню элемента)").arg(subject));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        menu(slot)->setAccessibleName(tr("Меню элемента %1").arg(slot));
        editAction(slot)->setText(tr("Редактировать"));
        resetAction(slot)->setText(tr("Сброс"));
    }
    showStateNames();
}

void SlotsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
    // The group's border and title follow the look and the letters.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        // The base handler has already worked out the group's new margins, which both calls read,
        // so this must stay after it.
        setMinimumWidth(narrowestWidth());
        placeSlots();
    }
}

void SlotsPanel::addMenu(int slot, const char *editName, const char *resetName)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu%1").arg(slot));
    QAction *edit = menu->addAction(QString());
    edit->setObjectName(QString::fromLatin1(editName));
    QAction *reset = menu->addAction(QString());
    reset->setObjectName(QString::fromLatin1(resetName));
    // The slot number is captured by value, so each action keeps reporting the slot it was made
    // for.
    connect(edit, &QAction::triggered, this, [this, slot] { emit editTriggered(slot); });
    connect(reset, &QAction::triggered, this, [this, slot] { emit resetTriggered(slot); });
    m_menus[static_cast<size_t>(slot - 1)] = menu;
    m_edit[static_cast<size_t>(slot - 1)] = edit;
    m_reset[static_cast<size_t>(slot - 1)] = reset;
}

void SlotsPanel::setSlotsInUse(int inUse)
{
    // Starts at 2, so slot 1 stays enabled at its built size even when inUse is 0. Positions do
    // not depend on use and are left alone.
    for (int k = 2; k <= SlotCount; ++k) {
        const bool used = k <= inUse;
        const int height = used ? InUseHeight : CollapsedHeight;
        picture(k)->setEnabled(used);
        picture(k)->resize(SlotSize, height);
        // Only the top margin is added, so the picture reaches down to the frame's lower edge: 54
        // high around a slot in use, 4 around a collapsed one.
        frame(k)->resize(SlotSize + 2 * FrameMargin, height + FrameMargin);
    }
}

void SlotsPanel::setStateNames(const QStringList &names)
{
    // The source texts are kept, not their translations, so that retranslate() can show them again
    // in another language.
    m_stateNames = names;
    showStateNames();
}

void SlotsPanel::showStateNames()
{
    for (int k = 1; k <= SlotCount; ++k) {
        const bool used = k <= m_stateNames.size();
        // The lookup goes by the source text's UTF-8 bytes and this context, which must match the
        // QT_TRANSLATE_NOOP marks. Without a translation the source text itself is shown.
        const QByteArray source = used ? m_stateNames[k - 1].toUtf8() : QByteArray(kUnused);
        const QString name = QCoreApplication::translate("ql::SlotsPanel", source.constData());
        // A slot out of use has no hint, but its accessible name still says that it is not used.
        picture(k)->setToolTip(used ? name : QString());
        picture(k)->setAccessibleName(name);
    }
}

QStringList slotStateNames(ObjectKind kind)
{
    const auto names = [](std::initializer_list<const char *> sources) {
        QStringList list;
        for (const char *source : sources)
            list << QString::fromUtf8(source);
        return list;
    };
    switch (kind) {
    case ObjectKind::LC:
        return names({kNormal});
    case ObjectKind::BC:
        return names({kNormal, QT_TRANSLATE_NOOP("ql::SlotsPanel", "Наведение"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Нажатое")});
    case ObjectKind::DBC:
        // Switched-on states fill slots 1-3 and switched-off ones 4-6 in the same order, so a
        // state's counterpart is three slots on: hovering is slot 2 and slot 5.
        return names({QT_TRANSLATE_NOOP("ql::SlotsPanel", "Включено, обычное"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Включено, наведение"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Включено, нажатое"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Выключено, обычное"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Выключено, наведение"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Выключено, нажатое")});
    case ObjectKind::CLC:
        return names({kNormal, QT_TRANSLATE_NOOP("ql::SlotsPanel", "Наведение"),
                      QT_TRANSLATE_NOOP("ql::SlotsPanel", "Выделенное")});
    }
    // For a value outside the enumeration the list is empty, and setStateNames() would then name
    // all the slots as unused.
    return {};
}

void SlotsPanel::markSelected(int slot)
{
    // A number outside 1-6 matches no frame and so clears the mark everywhere.
    for (int k = 1; k <= SlotCount; ++k)
        frame(k)->setBoxLook(k == slot);
}

void SlotsPanel::clearPictures()
{
    // Only the images go; sizes, names and the selected frame stay as they are.
    for (SlotPicture *p : m_pictures)
        p->clearPicture();
}

void SlotsPanel::popUpMenu(int slot)
{
    SlotPicture *p = picture(slot);
    // popup() returns at once, and the choice arrives later through editTriggered() or
    // resetTriggered(). The slot's height is read at each call, so the menu opens right below it
    // at its current size.
    menu(slot)->popup(p->mapToGlobal(QPoint(-1, p->height())));
}

} // namespace ql

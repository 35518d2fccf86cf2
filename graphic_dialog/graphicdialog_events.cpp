#include "graphic_dialog/colorbutton.h"
#include "app/errortexts.h"
#include "graphic_dialog/graphicdialog.h"
#include "graphic_dialog/guideline.h"
#include "graphic_dialog/pictureimport.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/spinfield.h"
#include "model/catalogue.h"
#include "platform/desktop/desktop.h"
#include "platform/droppedfile.h"
#include "platform/errorroute.h"
#include "platform/folders.h"
#include "render/alphamask.h"
#include "render/renderelement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace ql {

namespace {

enum GraphTypeIndex { NoGraphics = 0, SolidFill = 1, Picture = 2 };

constexpr int WideWidth = 569;
constexpr int NarrowWidth = 311;
constexpr QSize fixedSampleSize(290, 230);

const std::array<QString, 4> &methodNames()
{
    static const std::array<QString, 4> names{QStringLiteral("StretchBoth"), QStringLiteral("TileHorz"),
                                              QStringLiteral("TileVert"), QStringLiteral("TileBoth")};
    return names;
}

int methodIndex(const QString &method)
{
    const auto &names = methodNames();
    const auto found = std::find(names.begin(), names.end(), method);
    return found == names.end() ? -1 : int(found - names.begin());
}

// The graph type an element opens with; -1 for one that fits none.
int graphTypeOf(const TElement &e)
{
    if (e.FileName == NoPicture && e.Solid == 0 && e.Method == u"StretchBoth")
        return NoGraphics;
    if (e.Solid == 1 && e.Method == u"Solid")
        return SolidFill;
    if (e.FileName != NoPicture && e.Solid == 0 && e.Method != u"Solid")
        return Picture;
    return -1;
}

} // namespace

void GraphicDialog::open(const TElement &start, int slot, int objectIndex, QSize objectSize)
{
    m_cancelled = false;
    // Nothing is drawn while the form is filled: the showing draws once.
    m_sampleReady = false;
    m_start = start;
    m_slot = slot;
    m_objectIndex = objectIndex;
    m_objectControlSize = objectSize;
    m_objectResize.reset();

    m_picture->clearPicture();
    m_picture->setNaturalSize(QSize(250, 500));
    m_pictureSized = false;
    // The ranges of a picture imported before belong to that picture, not
    // to this element.
    resetMarginMaxima();
    m_fileName->setText(start.FileName);
    setFragmentFields(start.Part);
    m_fragment = start.Fragment;
    marginField(PictureGuideSide::Left)->setValue(start.Left);
    marginField(PictureGuideSide::Top)->setValue(start.Top);
    marginField(PictureGuideSide::Right)->setValue(start.Right);
    marginField(PictureGuideSide::Bottom)->setValue(start.Bottom);
    const int type = graphTypeOf(start);
    if (type >= 0) {
        const QSignalBlocker quiet(m_graphType);
        m_graphType->setCurrentIndex(type);
        // The blocker keeps the box's hint from following.
        m_graphType->setToolTip(m_graphType->currentText());
    }
    graphTypeChanged();
    showPictureMarks();
    m_alpha->setValue(start.Alpha);
    const int method = methodIndex(start.Method);
    if (method >= 0)
        m_method->setCurrentIndex(method);
    drawSample();
    m_solidColor->setColor(start.Color);
    // Opened again while still shown: no new showing will come.
    if (isVisible())
        showSteps();
    m_openedType = m_graphType->currentIndex();
    m_opened = formElement();
}

void GraphicDialog::edit(const TElement &start, int slot, int objectIndex, QSize objectSize, const QString &dropped)
{
    open(start, slot, objectIndex, objectSize);
    // Taken once the form runs, as a pick from its file dialog would be: the
    // showing loads the start's picture first, and the questions of the
    // import come over the form.
    if (!dropped.isEmpty())
        QTimer::singleShot(0, this, guarded([this, dropped] { importDroppedPicture(dropped); }));
    exec();
}

void GraphicDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        showSteps();
}

// Anything but one local picture file shows the refusing cursor and is
// never taken: nothing is said, as a file manager's drop target does.
void GraphicDialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void GraphicDialog::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void GraphicDialog::dropEvent(QDropEvent *event)
{
    const QString path = droppedPictureFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    guarded([this, path] { importDroppedPicture(path); })();
}

// A dropped picture says the element is to show a picture: the graph type
// follows once the picture is taken, and stays when the import refuses it.
bool GraphicDialog::importDroppedPicture(const QString &path)
{
    if (!importPicture(path))
        return false;
    if (m_graphType->currentIndex() != Picture)
        m_graphType->setCurrentIndex(Picture);
    return true;
}

void GraphicDialog::showSteps()
{
    m_sampleReady = false;
    m_sample->clearPicture();
    m_reportedPicture.clear();
    loadPictureArea(m_start.FileName);
    fitPictureArea();
    setSampleSizeFromObject();
    placeGuidesAtEdges();
    layGuides();
    m_sampleReady = true;
    // The size fields may have changed while the flag was clear.
    setSampleSize(sampleSize());
    drawSample();
}

void GraphicDialog::setSampleSizeFromObject()
{
    m_sampleWidth->setValue(m_objectControlSize.width());
    m_sampleHeight->setValue(m_objectControlSize.height());
}

bool GraphicDialog::loadPictureArea(const QString &fileName)
{
    // A picture built into the host is never read, even when a file of
    // that name lies in the work folder.
    if (fileName == NoPicture || isBuiltInPicture(fileName))
        return false;
    const QString path = pictureFileIn(m_workFolder, fileName);
    if (path.isEmpty())
        return false;
    QImage picture;
    switch (PictureCache::shared().read(path, picture)) {
    case PictureRead::Ok:
        m_picture->setPicture(picture);
        m_pictureSized = true;
        return true;
    case PictureRead::Missing:
        return false;
    case PictureRead::Unreadable:
        reportPictureError(fileName);
        return false;
    }
    return false;
}

void GraphicDialog::graphTypeChanged()
{
    applyGraphType(m_graphType->currentIndex());
}

void GraphicDialog::fitWidthToType()
{
    setFixedWidth((m_graphType->currentIndex() == Picture ? WideWidth : NarrowWidth) + m_extraWidth);
}

void GraphicDialog::applyGraphType(int type)
{
    const bool picture = type == Picture;
    m_solidColor->setEnabled(type == SolidFill);
    for (QWidget *w : {static_cast<QWidget *>(m_changeAll), static_cast<QWidget *>(m_reset),
                       static_cast<QWidget *>(m_method), static_cast<QWidget *>(m_marginPanel)})
        w->setEnabled(picture);
    fitWidthToType();
    showPictureMarks();
    if (type == NoGraphics) {
        m_picture->clearPicture();
        m_sample->clearPicture();
        return;
    }
    drawSample();
}

void GraphicDialog::toggleFixedSampleSize()
{
    const bool fixed = m_sampleFixed->isChecked();
    m_sampleHeight->setEnabled(!fixed);
    m_sampleWidth->setEnabled(!fixed);
    if (fixed)
        setSampleSize(fixedSampleSize);
    else
        sampleSizeChanged();
    drawSample();
}

void GraphicDialog::sampleSizeChanged()
{
    if (!m_sampleReady)
        return;
    setSampleSize(sampleSize());
    drawSample();
}

void GraphicDialog::setSampleSize(QSize size)
{
    const QSize room = m_sampleHolder->size();
    m_sample->setGeometry((room.width() - size.width()) / 2, (room.height() - size.height()) / 2, size.width(),
                          size.height());
}

QSize GraphicDialog::sampleSize() const
{
    if (m_sampleFixed->isChecked())
        return fixedSampleSize;
    return {m_sampleWidth->value(), m_sampleHeight->value()};
}

TElement GraphicDialog::sampleElement() const
{
    TElement e;
    e.FileName = m_fileName->text();
    e.Color = m_solidColor->color();
    e.Alpha = std::uint16_t(m_alpha->value());
    e.Left = std::uint16_t(marginField(PictureGuideSide::Left)->value());
    e.Top = std::uint16_t(marginField(PictureGuideSide::Top)->value());
    e.Right = std::uint16_t(marginField(PictureGuideSide::Right)->value());
    e.Bottom = std::uint16_t(marginField(PictureGuideSide::Bottom)->value());
    e.Fragment = m_fragment;
    e.Part = fragmentFields();
    if (m_graphType->currentIndex() == SolidFill) {
        e.Solid = 1;
        e.Method = QStringLiteral("Solid");
    } else {
        e.Method = methodNames()[static_cast<size_t>(qMax(0, m_method->currentIndex()))];
    }
    return e;
}

void GraphicDialog::drawSample()
{
    if (!m_sampleReady)
        return;
    m_sample->clearPicture();
    const int type = m_graphType->currentIndex();
    if (type != SolidFill && type != Picture)
        return;
    const TElement e = sampleElement();
    // A picture element without a picture has nothing to show.
    if (type == Picture && (e.FileName == NoPicture || !isBareName(e.FileName)))
        return;
    const RenderOutcome outcome = RenderElement(e, m_sample->size(), m_workFolder);
    if (outcome.kind == RenderOutcome::Kind::Image)
        m_sample->setPicture(outcome.image);
    else if (outcome.kind == RenderOutcome::Kind::Error)
        reportPictureError(e.FileName);
}

void GraphicDialog::reportPictureError(const QString &fileName)
{
    // Once per picture: every field change redraws the sample, and a box at
    // each of them would leave the form unusable.
    if (fileName == m_reportedPicture)
        return;
    m_reportedPicture = fileName;
    m_desktop.showMessage(this, tr("Ошибка!"), pictureReadError(), Desktop::Icon::Error);
}

// Only "Применить" commits: Esc and the window's close button leave the
// element as "Отмена" does, and the caller puts the pictures back.
void GraphicDialog::done(int result)
{
    if (result == Accepted) {
        m_cancelled = false;
        commit();
    } else {
        m_cancelled = true;
        m_element = m_start;
        m_objectResize.reset();
    }
    QDialog::done(result);
}

void GraphicDialog::cancelEdit()
{
    reject();
}

void GraphicDialog::beforeChange(const QString &fileName) const
{
    if (m_beforeChange && !fileName.isEmpty())
        m_beforeChange(fileName);
}

TElement GraphicDialog::formElement() const
{
    TElement e;
    e.Left = std::uint16_t(marginField(PictureGuideSide::Left)->value());
    e.Top = std::uint16_t(marginField(PictureGuideSide::Top)->value());
    e.Right = std::uint16_t(marginField(PictureGuideSide::Right)->value());
    e.Bottom = std::uint16_t(marginField(PictureGuideSide::Bottom)->value());
    e.Color = 0;
    e.Solid = 0;
    e.FileName = m_fileName->text();
    const int type = m_graphType->currentIndex();
    if (type == Picture) {
        if (m_fragment) {
            e.Fragment = true;
            e.Part = fragmentFields();
        }
        e.Method = methodNames()[static_cast<size_t>(qMax(0, m_method->currentIndex()))];
    } else {
        e.Left = e.Top = e.Right = e.Bottom = 0;
        if (type == SolidFill) {
            e.Solid = 1;
            e.Method = QStringLiteral("Solid");
            e.Color = m_solidColor->color();
        } else {
            e.FileName = NoPicture.toString();
            e.Method = QStringLiteral("StretchBoth");
        }
    }
    e.Alpha = std::uint16_t(m_alpha->value());
    return e;
}

namespace {

// What the form shows now, except where it still shows what it opened
// with: there the element keeps its own value, which the controls may show
// in another form (a method the list lacks, a margin over the field's range).
TElement keptWhereUnchanged(const TElement &start, const TElement &opened, const TElement &now)
{
    const auto pick = [](const auto &kept, const auto &before, const auto &after) {
        return after == before ? kept : after;
    };
    TElement e;
    e.FileName = pick(start.FileName, opened.FileName, now.FileName);
    e.Method = pick(start.Method, opened.Method, now.Method);
    e.Solid = pick(start.Solid, opened.Solid, now.Solid);
    e.Color = pick(start.Color, opened.Color, now.Color);
    e.Alpha = pick(start.Alpha, opened.Alpha, now.Alpha);
    e.Left = pick(start.Left, opened.Left, now.Left);
    e.Top = pick(start.Top, opened.Top, now.Top);
    e.Right = pick(start.Right, opened.Right, now.Right);
    e.Bottom = pick(start.Bottom, opened.Bottom, now.Bottom);
    e.Fragment = pick(start.Fragment, opened.Fragment, now.Fragment);
    e.Part = pick(start.Part, opened.Part, now.Part);
    return e;
}

} // namespace

void GraphicDialog::commit()
{
    const int type = m_graphType->currentIndex();
    const TElement now = formElement();
    // Another graph type makes another element; within one, only what was changed changes.
    m_element = type == m_openedType ? keptWhereUnchanged(m_start, m_opened, now) : now;
    m_objectResize.reset();
    const bool fixedObject = m_objectIndex < 0 || m_objectIndex >= ObjectCount || !catalogueAt(m_objectIndex).movable;
    // A button takes the size of its picture, or of its fragment's rectangle;
    // a picture that is not there has no size to give.
    if (type == Picture && !fixedObject) {
        if (m_fragment)
            m_objectResize = marginArea().size();
        else if (m_pictureSized)
            m_objectResize = m_picture->naturalSize();
    }
    if (type != Picture)
        m_slotPicture = m_sample->picture();
    else if (m_fragment && !m_picture->picture().isNull())
        m_slotPicture = m_picture->picture().copy(marginArea());
    else if (m_fragment)
        m_slotPicture = m_sample->picture(); // built in: the hatched outline
    else
        m_slotPicture = m_picture->picture();
}

} // namespace ql

/*
 * Builds the design page's widgets, wires their signals and keeps one object at a time loaded in
 * the editor, between the document's table and the mock-up. An edit by the user goes through
 * commitEdit(), which stores the loaded object, copies the include boxes and margins to the
 * document and commits. Changes made in the document come back through followObjects() and
 * followMargins(). Two guards keep the directions apart: m_quiet, raised while the page changes
 * its own widgets, and m_state.building, set while a skin is laid out. m_state.loadedKey names the
 * object the next store writes, so code that must not write back clears it first.
 */
#include "designer/designpage.h"
#include "document/skindocument.h"

#include "platform/errorroute.h"

#include "app/errortexts.h"
#include "designer/editorpanel.h"
#include "designer/elementinfopanel.h"
#include "designer/elementlist.h"
#include "designer/helptexts.h"
#include "designer/marginspanel.h"
#include "designer/mockup.h"
#include "designer/picturecontrol.h"
#include "designer/placementpanel.h"
#include "designer/slotspanel.h"
#include "model/catalogue.h"
#include "model/objecttable.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/textfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace ql {

// The page keeps references to the document, its table and the desktop, so all three must outlive
// it.
DesignPage::DesignPage(SkinDocument &document, DesignPageInputs inputs, Desktop &desktop, QWidget *parent)
    : QWidget(parent), m_document(document), m_table(document.table()), m_inputs(std::move(inputs)), m_desktop(desktop)
{
    setObjectName(QStringLiteral("DevPage"));
    // Must come before buildLayout(): fitGroupTitles() reckons the column widths from the page's
    // width().
    setFixedSize(825, 506);
    m_passTimer = new QTimer(this);
    m_passTimer->setObjectName(QStringLiteral("Render"));
    m_passTimer->setSingleShot(true);
    m_passTimer->setInterval(1);
    connect(m_passTimer, &QTimer::timeout, this, guarded([this] { RunPreviewPass(); }));

    // The panels are created here, and the connect functions below dereference them or look their
    // buttons up by name, so this call stays first.
    buildLayout();
    connectMockup();
    connectRows();
    connectPositionBoxes();
    connectMargins();
    connectSlots();
    connectHelp();
    // activated() comes only from a choice by the user. Code that moves the selector with
    // setCurrentIndex() therefore has to call SelectCurrentObject() itself.
    connect(m_editor->selector, &QComboBox::activated, this, guarded([this] {
                m_document.endMerging();
                SelectCurrentObject();
            }));
    connect(m_elements, &ElementList::includeToggled, this, guarded([this](int index, bool on) {
                {
                    // The inner block ends the quiet state before commitEdit() below, which
                    // returns at once while m_quiet is above 0.
                    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
                    if (on)
                        IncludeObject(index);
                    else
                        ExcludeObject(index);
                }
                runLabelsManager();
                // A skin being laid out gets one pass at its end.
                if (!isButton(index) && !m_state.building)
                    RunPreviewPass();
                // An excluded object leaves the editor on the window; undo
                // brings back the object itself.
                const QString name = m_mockup->control(index)->objectName();
                commitEdit((on ? QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "включение %1"))
                               : QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "исключение %1")))
                               .arg(name),
                           0, index);
            }));
    // textEdited() is not raised by setText(), so loading an object into the editor commits
    // nothing. Merge keys 1 here and 2 for the hint keep typing in the two fields in separate
    // commands.
    connect(m_editor->name, &QLineEdit::textEdited, this, guarded([this] {
                commitEdit(QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "имя %1")).arg(currentObjectName()),
                           1);
            }));
    connect(m_editor->hint, &QLineEdit::textEdited, this, guarded([this] {
                commitEdit(
                    QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "подсказка %1")).arg(currentObjectName()), 2);
            }));
    connect(m_placement->binding, &QComboBox::activated, this, guarded([this] {
                commitEdit(
                    QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "привязка %1")).arg(currentObjectName()));
            }));
    connect(m_placement->service, &QCheckBox::clicked, this, guarded([this] {
                commitEdit(
                    QString::fromUtf8(QT_TRANSLATE_NOOP("ql::MainWindow", "привязка %1")).arg(currentObjectName()));
            }));
    connect(&m_document, &SkinDocument::objectsChanged, this, guarded(this, &DesignPage::followObjects));
    connect(&m_document, &SkinDocument::marginsChanged, this, guarded(this, &DesignPage::followMargins));
    // The slots and the current object are redrawn at once; the contact-list area waits for the
    // requested pass.
    connect(&m_document, &SkinDocument::picturesChanged, this, guarded([this] {
        for (int slot = 1; slot <= SlotCount; ++slot)
            fillSlot(slot);
        redrawCurrentObject();
        RequestPreviewPass();
    }));
    nameControlsForAccessibility();
    // Every number box, the position boxes among them: see eventFilter().
    for (QAbstractSpinBox *box : findChildren<QAbstractSpinBox *>()) {
        // The line edit inside a number box is a widget with events of its own, such as mouse
        // presses, which a filter on the box alone would not see.
        box->installEventFilter(this);
        if (QLineEdit *edit = box->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }
}

// Lays out three columns: the mock-up, the editor column of fixed width, and the right column,
// which takes the remaining room.
void DesignPage::buildLayout()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(6);

    m_mockup = new Mockup(this);
    row->addWidget(m_mockup, 0, Qt::AlignTop);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(4);
    m_editor = new EditorPanel(this);
    m_placement = new PlacementPanel(this);
    middle->addWidget(m_editor, 1);
    middle->addWidget(m_placement);
    // A widget rather than a bare layout, because fitGroupTitles() fixes its width and searches it
    // for the group boxes that must fit.
    m_editorColumn = new QWidget(this);
    m_editorColumn->setObjectName(QStringLiteral("EditorColumn"));
    m_editorColumn->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_editorColumn);

    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    m_slots = new SlotsPanel(this);
    m_info = new ElementInfoPanel(this);
    m_elements = new ElementList(this);
    m_margins = new MarginsPanel(this);
    right->addWidget(m_slots);
    right->addWidget(m_info);
    right->addWidget(m_elements, 1);
    right->addWidget(m_margins);
    row->addLayout(right, 1);
    // Comes last because it measures the mock-up, the slots panel, the binding list and every
    // group title.
    fitGroupTitles();
}

// The editor column is 200 px, wider up to 230 px when one of its group
// titles or the binding list's longest entry needs the room, and never so
// wide that the six picture slots lack theirs. Past that, as with large
// desktop letters, every group title of the page gets the same smaller
// letters, never one alone; the groups' contents keep the page's.
void DesignPage::fitGroupTitles()
{
    constexpr int TitleRoom = 16; // the rounded corners and the title's padding
    const QFont pageFont = font();
    const QList<QGroupBox *> groups = findChildren<QGroupBox *>();
    // The '&' marks a shortcut letter and is not drawn, so it is left out of the measured width.
    const auto needed = [](const QFont &font, const QGroupBox *group) {
        return QFontMetrics(font).horizontalAdvance(QString(group->title()).remove(u'&')) + TitleRoom;
    };
    int widest = m_placement->widthShowingEveryBinding();
    for (const QGroupBox *group : m_editorColumn->findChildren<QGroupBox *>())
        widest = qMax(widest, needed(pageFont, group));
    const QMargins margins = layout()->contentsMargins();
    const int spacing = static_cast<QBoxLayout *>(layout())->spacing();
    // What remains for the column after the outer margins, the mock-up, the two gaps between three
    // columns and the slots panel's least width. With 3 px margins and 6 px gaps, the 825 px page
    // leaves 825 - 6 - 12 = 807 px less the widths of those two panels.
    const int room =
        this->width() - margins.left() - margins.right() - m_mockup->width() - 2 * spacing - m_slots->minimumWidth();
    // With room to spare, a widest title of 215 px gives 215, one of 180 gives 200 and one of 260
    // gives 230.
    const int width = qBound(200, widest, qMin(230, room));
    m_editorColumn->setFixedWidth(width);

    QFont titleFont = pageFont;
    // Titles shrink in quarter points to no less than 70 % of the page's size. From 9 pt the floor
    // is 6.3, so the last size tried is 6.5; a title still too wide then stays so.
    const qreal floor = pageFont.pointSizeF() * 0.7;
    const auto fits = [&] {
        for (const QGroupBox *group : m_editorColumn->findChildren<QGroupBox *>())
            if (needed(titleFont, group) > width)
                return false;
        return true;
    };
    while (!fits() && titleFont.pointSizeF() - 0.25 >= floor)
        titleFont.setPointSizeF(titleFont.pointSizeF() - 0.25);
    // Set whole, so that a group's letters do not pass on to its contents.
    QFont held = pageFont;
    held.setResolveMask(QFont::AllPropertiesResolved);
    const bool smaller = titleFont != pageFont;
    for (QGroupBox *group : groups) {
        // WA_SetFont marks a group given its own letters by an earlier run. When the titles fit
        // again, as after a change of language, it and its children go back to inherited fonts; a
        // group never changed is left alone.
        if (smaller || group->testAttribute(Qt::WA_SetFont)) {
            for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                child->setFont(smaller ? held : QFont());
        }
        group->setFont(smaller ? titleFont : QFont());
    }
}

// Only widgets in the page's own window lose their accessible names; a dialog parented to the page
// is a window itself and keeps its names.
void DesignPage::retranslate()
{
    // Every name is given again: the panels set theirs, the rest follows the
    // captions as at the start.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->window() == window())
            w->setAccessibleName(QString());
    m_editor->retranslate();
    m_placement->retranslate();
    m_slots->retranslate();
    m_info->retranslate();
    m_elements->retranslate();
    m_margins->retranslate();
    m_mockup->retranslate();
    // Runs after the panels have their new captions, since the column width and the title letters
    // depend on them.
    fitGroupTitles();
    nameControlsForAccessibility();
}

void DesignPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DesignPage::connectHelp()
{
    for (const QString &name : helpButtonNames()) {
        auto *button = findChild<QAbstractButton *>(name);
        Q_ASSERT(button != nullptr);
        // The name is captured by copy because the handler outlives the loop, and the help text is
        // looked up at each click.
        connect(button, &QAbstractButton::clicked, this, guarded([this, name] {
                    ShowInfoBox(m_desktop, this, helpCaption(), helpText(name), Desktop::Icon::Information);
                }));
    }
    // Each press starts another calculator; the page does not wait for it.
    connect(m_placement->calculator, &QAbstractButton::clicked, this, guarded([this] {
                // The path is asked at each press; with no provider or an empty path the press
                // does nothing.
                const QString calculator = m_inputs.calculatorPath ? m_inputs.calculatorPath() : QString();
                if (!calculator.isEmpty())
                    m_desktop.startProgram(calculator, QString());
            }));
}

void DesignPage::nameControlsForAccessibility()
{
    ql::nameForAccessibility(this, helpButtonName);
}

void DesignPage::SelectCurrentObject()
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    // Must run before the load below, which overwrites the editor fields this store reads. An
    // empty key makes the command a bare "Set", which stores nothing.
    if (!m_state.building)
        RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
    const QString name = m_editor->selector->currentText();
    m_state.current = m_mockup->controlNamed(name);
    const int index = indexOfControl(name);
    if (index >= 0)
        RunObjectCommand(loadCommand(index) + u' ' + m_table.LineAt(index));
    // loadObject() leaves the position boxes at 0. They must show the control's real place before
    // the next store, or a button's edges would be written from zeros. While building,
    // setBuilding(false) does this instead.
    if (!m_state.building && m_state.current != nullptr)
        fillPositionFrom(m_state.current);
    SelectSlot(1);
    m_state.editorReady = true;
}

// Appends to the selector without looking for an existing entry, so the object must not be listed
// yet.
void DesignPage::IncludeObject(int index)
{
    PictureControl *control = m_mockup->control(index);
    control->show();
    QComboBox *selector = m_editor->selector;
    selector->addItem(control->objectName());
    widenComboPopup(selector);
    m_state.current = control;
    selector->setCurrentIndex(selector->count() - 1);
    SelectCurrentObject();
}

// Selects twice. The first selection stores the object edited so far and loads the excluded one;
// the second stores the excluded one with empty slots and loads entry 0.
void DesignPage::ExcludeObject(int index)
{
    PictureControl *control = m_mockup->control(index);
    control->hide();
    QComboBox *selector = m_editor->selector;
    m_state.current = control;
    const int item = selector->findText(control->objectName());
    selector->setCurrentIndex(item);
    SelectCurrentObject();

    // The object leaves the skin without its pictures: storing it from reset
    // slotElements keeps its name, hint, place and binding only.
    m_state.resetSlots();
    m_slots->clearPictures();
    // Entry 0 is never removed, so the selector has something to fall back on.
    if (item > 0)
        selector->removeItem(item);
    selector->setCurrentIndex(0);
    // Outside building, the store in this call still writes the excluded object: loadedKey decides
    // what is stored, not the selector, whose entry is already gone.
    SelectCurrentObject();
}

void DesignPage::includeLoadedObject(int index)
{
    QCheckBox *box = m_elements->checkBox(index);
    if (box != nullptr && !box->isChecked()) {
        // Ticking the box raises includeToggled, whose handler includes and loads the object, so
        // nothing more is needed here.
        box->setChecked(true);
        return;
    }
    PictureControl *control = m_mockup->control(index);
    if (box == nullptr || m_editor->selector->findText(control->objectName()) < 0)
        return; // the window background is loaded when it is selected
    selectControl(control);
}

void DesignPage::finishLoadedSkin(const QStringList &rowControls)
{
    // Ticks the rows not yet included before the pass, so that the pass lays them out too.
    for (const QString &control : rowControls)
        if (QCheckBox *box = m_elements->checkBox(indexOfControl(control)); box != nullptr && !box->isChecked())
            box->setChecked(true);
    RunPreviewPass();
    for (const QString &control : rowControls) {
        PictureControl *row = m_mockup->rowControl(rowOfControl(control));
        rowPressed(row, Qt::LeftButton, QPoint());
        rowReleased(row);
        rowLeft(row);
    }
    if (isIncluded(indexOfControl(u"SelectedObject")))
        selectedObjectLabelPressed();
    // From here on SelectCurrentObject() stores again, which is why the key is cleared before the
    // selection below.
    setBuilding(false);
    // Laying out is no edit: the object loaded last is not stored.
    m_state.loadedKey.clear();
    m_editor->selector->setCurrentIndex(0);
    SelectCurrentObject();
    // The presses above were simulated and no mouse button is held, so no drag may stay active.
    m_state.dragging = false;
}

void DesignPage::storeCurrentObject()
{
    if (!m_state.loadedKey.isEmpty())
        RunObjectCommand(QStringLiteral("Set") + m_state.loadedKey);
}

QString DesignPage::currentObjectName() const
{
    return m_state.current ? m_state.current->objectName() : QString();
}

void DesignPage::commitEdit(const QString &what, int mergeKey, int focus)
{
    if (m_quiet > 0 || m_state.building)
        return;
    writeToDocument();
    // The final key keeps fields and objects apart: for object 5, merge key 1 gives 64 + 5 + 1 =
    // 70 and merge key 2 gives 134. The ranges do not overlap while indices stay at 62 or below.
    const int index = focus >= 0 ? focus : indexOfControl(currentObjectName());
    // Each object and field types into a command of its own.
    m_document.commit(what, index, mergeKey == 0 ? 0 : mergeKey * 64 + index + 1);
}

void DesignPage::writeToDocument()
{
    storeCurrentObject();
    for (int k = 0; k < ObjectCount; ++k)
        m_document.setIncluded(k, isIncluded(k));
    m_document.setMargins(margins());
}

// Brings the box, control, selector and captions in line with the document, but loads and stores
// no object, unlike IncludeObject() and ExcludeObject().
void DesignPage::setIncludedQuietly(int index, bool on)
{
    QCheckBox *box = m_elements->checkBox(index);
    if (box == nullptr || box->isChecked() == on)
        return;
    {
        // Without the blocker, the includeToggled handler would run and select the object, storing
        // the loaded one over the table.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    PictureControl *control = m_mockup->control(index);
    control->setVisible(on);
    QComboBox *selector = m_editor->selector;
    const int item = selector->findText(control->objectName());
    if (on && item < 0) {
        selector->addItem(control->objectName());
        widenComboPopup(selector);
    } else if (!on && item > 0) {
        selector->removeItem(item);
    }
    runLabelsManager();
}

void DesignPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    runLabelsManager();
}

// The table holds the truth: nothing of the editor is stored over it.
void DesignPage::showStoredObject(int index)
{
    // An index of -1 is expected here: followObjects() passes on whatever indexOfControl()
    // returns.
    if (index < 0 || index >= ObjectCount)
        return;
    PictureControl *control = m_mockup->control(index);
    QComboBox *selector = m_editor->selector;
    const int item = selector->findText(control->objectName());
    if (item < 0)
        return;
    m_state.loadedKey.clear();
    m_state.current = control;
    selector->setCurrentIndex(item);
    RunObjectCommand(loadCommand(index) + u' ' + m_table.LineAt(index));
    // The load has left the boxes at 0, and a later edit would store them as the button's place.
    fillPositionFrom(control);
    SelectSlot(1);
    m_state.editorReady = true;
}

// The include state is settled first because showStoredObject() ignores an object the selector
// does not list. Changed buttons are then loaded one by one, and last comes the object to be
// edited.
void DesignPage::followObjects(const QList<int> &indices, int focus)
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    for (int index : indices)
        setIncludedQuietly(index, m_document.isIncluded(index));
    // Buttons take their place and picture from their line when loaded.
    for (int index : indices)
        if (isButton(index) && isIncluded(index))
            showStoredObject(index);
    const int current = indexOfControl(currentObjectName());
    // The focus wins if it is still listed, then the object current at this point, then the
    // selector's first entry.
    if (focus >= 0 && m_editor->selector->findText(m_mockup->control(focus)->objectName()) >= 0)
        showStoredObject(focus);
    else if (current >= 0 && m_editor->selector->findText(currentObjectName()) >= 0)
        showStoredObject(current);
    else
        showStoredObject(indexOfControl(m_editor->selector->itemText(0)));
    RunPreviewPass();
}

void DesignPage::followMargins()
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    setMargins(m_document.margins());
    marginChanged();
}

bool DesignPage::isIncluded(int index) const
{
    const QCheckBox *box = m_elements->checkBox(index);
    return box != nullptr && box->isChecked();
}

void DesignPage::setBuilding(bool building)
{
    m_state.building = building;
    if (!building && m_state.current != nullptr)
        fillPositionFrom(m_state.current);
}

void DesignPage::fillPositionFrom(const PictureControl *control)
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    // Copied before any box changes, because the boxes' handlers can resize the control while
    // other values are still to be set.
    const QRect bounds = control->geometry();
    m_placement->height->setValue(bounds.height());
    m_placement->width->setValue(bounds.width());
    m_placement->left->setValue(bounds.x());
    m_placement->top->setValue(bounds.y());
}

void DesignPage::collectProblems()
{
    m_collecting = true;
    m_problems.clear();
}

QStringList DesignPage::takeProblems()
{
    m_collecting = false;
    // The list is handed over and left empty, so a second call returns nothing.
    return std::exchange(m_problems, {});
}

// With m_quiet raised, neither box makes a command of its own; the caller commits if the change is
// to be undoable.
void DesignPage::setCurrentObjectSize(QSize size)
{
    const QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    m_placement->width->setValue(size.width());
    m_placement->height->setValue(size.height());
}

QString DesignPage::workFolder() const
{
    return m_inputs.workFolder ? m_inputs.workFolder() : QString();
}

// Selects a control as the selector would: the object edited so far is
// stored and this one loaded, even when it was current already.
void DesignPage::selectControl(PictureControl *control)
{
    m_state.current = control;
    QComboBox *selector = m_editor->selector;
    // The control must be listed: findText() gives -1 otherwise, leaving the selector without an
    // entry to load.
    selector->setCurrentIndex(selector->findText(control->objectName()));
    SelectCurrentObject();
}

void DesignPage::drawSlot(PictureControl *target, int slot, bool quiet)
{
    // The renderer gets both the target and the current object, and its outcome decides what
    // happens to the target: Keep and Error leave its picture as it is.
    const RenderOutcome outcome = renderCurrentObject<PictureControl>(target, m_state.current, slotElement(slot),
                                                                      workFolder(), PixelLayout::Premultiplied);
    switch (outcome.kind) {
    case RenderOutcome::Kind::Keep:
        break;
    case RenderOutcome::Kind::Clear:
        target->clearPicture();
        break;
    case RenderOutcome::Kind::Image:
        target->setPicture(outcome.image);
        break;
    case RenderOutcome::Kind::Error:
        // Collecting takes precedence over `quiet`: the problem is noted either way. A file that
        // fails again with the same text is listed once.
        if (m_collecting) {
            const QString problem = QStringLiteral("%1: %2").arg(slotElement(slot).FileName, pictureReadError());
            if (!m_problems.contains(problem))
                m_problems << problem;
        } else if (!quiet) {
            m_desktop.showMessage(this, QStringLiteral("Quiverleaf"), pictureReadError(), Desktop::Icon::Error);
        }
        break;
    }
}

} // namespace ql

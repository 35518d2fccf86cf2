// Loading a skin file: the description stage on the welcome page and the
// load sequence that runs when the design page of a loaded skin is entered.

#include "app/skinloadtexts.h"

#include "app/descriptionpage.h"
#include "app/loadprogressdialog.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "app/workfolder.h"
#include "designer/designpage.h"
#include "designer/loadedlayout.h"
#include "document/skindocument.h"
#include "model/catalogue.h"
#include "model/fields.h"
#include "platform/desktop/desktop.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "skinfile/skinload.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <optional>

namespace ql {

namespace {

// The bar of one phase: it starts where the last one ended and gains about
// 100 over its items.
struct PhaseBar {
    LoadProgressDialog &form;
    int start = 0;
    void operator()(int i, int n) const { form.setPosition(start + static_cast<int>(100.0 * i / n - 1.0)); }
};

// Staging folders met in the skin's folder, and what became of each.
QString recoveredSavesText(const QList<Recovered> &recovered, const QString &skinFolder)
{
    QStringList lines;
    for (const Recovered &r : recovered) {
        const QString staging = QDir::toNativeSeparators(skinFolder + r.stagingFolder);
        switch (r.outcome) {
        case Recovered::Outcome::NotRestored:
            lines << QCoreApplication::translate(
                         "ql::MainWindow",
                         "Прерванное сохранение скина \"%1\" не удалось отменить полностью: старые рисунки "
                         "%2 остались в скрытой папке сохранения %3.")
                         .arg(r.skinFileName, r.notRestored.join(QStringLiteral(", ")), staging);
            break;
        case Recovered::Outcome::Finished:
            lines << QCoreApplication::translate(
                         "ql::MainWindow",
                         "Прерванное сохранение скина \"%1\" было завершено: новый скин уже был на месте.")
                         .arg(r.skinFileName);
            break;
        case Recovered::Outcome::RolledBack:
            lines << QCoreApplication::translate(
                         "ql::MainWindow",
                         "Прерванное сохранение скина \"%1\" отменено: скин и его рисунки остались прежними.")
                         .arg(r.skinFileName);
            break;
        case Recovered::Outcome::Pending:
        case Recovered::Outcome::Running:
            lines << QCoreApplication::translate(
                         "ql::MainWindow", "В папке скина идёт сохранение скина \"%1\" другой копией программы (%2): "
                                           "программа его не трогает.")
                         .arg(r.skinFileName, staging);
            break;
        case Recovered::Outcome::LeftAlone:
            lines << QCoreApplication::translate(
                         "ql::MainWindow",
                         "Папка %1 похожа на папку сохранения, но программа не может доказать, что сделала её сама: "
                         "она оставлена как есть, ничего в ней не тронуто.")
                         .arg(staging);
            break;
        }
    }
    return lines.join(u'\n');
}

QStringList badMarginNotes(const QList<BadMargin> &bad, const QString &skinPath)
{
    QStringList notes;
    for (const BadMargin &margin : bad)
        notes << MainWindow::tr("Отступ %1 в файле %2 не число («%3»): оставлено значение по умолчанию.")
                     .arg(margin.key, QFileInfo(skinPath).fileName(), margin.text);
    return notes;
}

// The caption of the button whose rebuilt line has the ID `id`, as the
// element list shows it; empty when no object of the program stands for it.
QString buttonCaption(const QStringList &rebuilt, const QString &id)
{
    const QString wanted = QStringLiteral(":MButton,ID=") + id + u',';
    for (const QString &line : rebuilt) {
        if (!line.contains(wanted))
            continue;
        if (const int index = indexOfDefinitionLine(line); index >= 0)
            return catalogueAt(index).caption.translated().trimmed();
    }
    return QString();
}

} // namespace

void MainWindow::chooseSkinToLoad()
{
    const QString path = m_desktop.openFile(this, tr("Открыть"), QString(), SkinFileFilters);
    if (!path.isEmpty())
        openSkin(path);
}

void MainWindow::openSkin(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("msf"), Qt::CaseInsensitive) != 0)
        throw Error(tr("Файл не является файлом скина (*.msf): %1").arg(QDir::toNativeSeparators(path)));
    // Read before anything changes: a file that cannot be read leaves the pages as they were.
    LoadedDescription loaded = readSkinDescription(path);
    keepForeignPreview(loaded);

    m_state.newSkin = false;
    m_state.loadedSkinPath = path;
    m_state.loadedDesignBuilt = false;
    // A preview outside the skin's folder is not the skin's: its picture is
    // never read, but the save writes its text back as the author had it.
    const SkinDescription &d = loaded.description;
    descriptionPage()->setDescription(d);
    m_state.pendingMargins = loaded.pendingMargins;
    m_state.badMargins = loaded.badMargins;

    const QFileInfo file(path);
    m_saveSkinName->setText(file.completeBaseName());
    previewDialog()->setSkinTitle(file.completeBaseName());

    // Opening a skin to edit it is where a save this program left unfinished is put right.
    const SkinPackage package = openSkinPackage(path, d.skinFolder, RecoveryMode::Act);
    m_state.sourceSkinFolder = package.sourceFolder;
    m_state.previewName = loaded.previewName;
    m_state.previewPath = loaded.previewName.isEmpty() ? QString() : m_state.sourceSkinFolder + loaded.previewName;
    m_recoveredSaves = recoveredSavesText(package.recovered, withTrailingSlash(file.absolutePath()));

    // A skin whose every picture is built into the host (its own default
    // skin) is whole without a folder of pictures.
    if (package.state == PackageState::Ok ||
        (package.state == PackageState::Missing && picturesNamedBy(readLines(path)).isEmpty())) {
        m_descriptionPage->setPictureFolderName(package.pictureFolderName);
        // Where an undo of the author's first edit returns to.
        takeDescriptionAsIs();
        setActivePage(m_descriptionPage);
        rememberRecentSkin(path);
        return;
    }
    if (package.state == PackageState::Link)
        m_desktop.showMessage(this, tr("Ошибка!"),
                              tr("При загрузке скина: %1\n\nПапка с ресурсами скина \"%2\" — ссылка или "
                                 "особый файл. Программа не берёт рисунки через ссылки: так чужой скин мог "
                                 "бы унести ваши файлы. Скин не загружен, ничего не изменено.")
                                  .arg(file.fileName(), QDir::toNativeSeparators(package.sourceFolder)),
                              Desktop::Icon::Warning);
    else
        m_desktop.showMessage(this, tr("Ошибка!"), missingSkinFolderMessage(file.fileName(), m_state.sourceSkinFolder),
                              Desktop::Icon::Information);
    m_state.loadedSkinPath.clear();
    descriptionPage()->clear();
    m_state.sourceSkinFolder.clear();
    m_state.previewName.clear();
    m_state.previewPath.clear();
    m_state.pendingMargins = PendingMargins{};
    m_state.badMargins.clear();
}

void MainWindow::runLoadSequence()
{
    LoadProgressDialog &progress = *progressDialog();
    // A failure part-way leaves no progress window up and no building flag
    // set, which would keep every later edit from being stored.
    const auto tidy = qScopeGuard([this, &progress] {
        if (progress.isVisible())
            progress.close();
        if (designPage()->isBuilding())
            designPage()->setBuilding(false);
    });

    progress.showProgress();
    progress.setMaximum(300);
    progress.setLabelText(tr("Подготовка к загрузке..."));
    // Each phase's bar starts where the last one ended.
    std::optional<LoadPhase> shown;
    int phaseStart = 0;
    const LoadedSkin skin = loadSkinFile(m_state.loadedSkinPath, [&](LoadPhase phase, int i, int n) {
        if (phase != shown) {
            shown = phase;
            phaseStart = phase == LoadPhase::Lines ? 0 : progress.position();
            if (phase == LoadPhase::Objects)
                progress.setLabelText(tr("Загрузка основных элементов окна…"));
            else if (phase == LoadPhase::Buttons)
                progress.setLabelText(tr("Загрузка кнопок…"));
        }
        PhaseBar{progress, phaseStart}(i, n);
    });
    const QStringList &rebuilt = skin.rebuilt;
    const ReadReport &read = skin.report;
    SkinDocument &document = *m_state.document;
    bool anyObject = false;
    for (size_t row = 0; row < skin.rows.size(); ++row)
        m_state.loadedRows[row] = m_state.loadedRows[row] || skin.rows[row];
    document.setLoadedFile(skin.file);
    progress.setPosition(300);
    progress.setLabelText(tr("Загрузка завершена!"));
    progress.close();

    const QStringList notCopied = enterLoadedSkinWorkFolder(m_state, m_descriptionPage->pictureFolderName());
    m_designPage->collectProblems();
    // Shown once, after the page is built: one box, not one per picture.
    const auto report = qScopeGuard([this, &notCopied, &anyObject, &read, &rebuilt] {
        QStringList problems;
        if (!anyObject)
            problems << tr("В файле скина нет ни одного объекта, который программа умеет показывать "
                           "(например, скин рисует всё фрагментами атласа .tga). Страница дизайна "
                           "пуста; объекты можно добавить заново.");
        if (!m_recoveredSaves.isEmpty())
            problems << m_recoveredSaves;
        problems += badMarginNotes(m_state.badMargins, m_state.loadedSkinPath);
        for (const LoadNote &note : read.notes)
            problems << loadNoteText(note, buttonCaption(rebuilt, note.name));
        if (const QString dropped = droppedLinesSummary(read.dropped); !dropped.isEmpty())
            problems << dropped;
        for (const QString &path : notCopied)
            problems << tr("Не взят из папки скина (ссылка, особый файл или нечитаемый файл): %1")
                            .arg(QDir::toNativeSeparators(path));
        problems += m_designPage->takeProblems();
        if (!problems.isEmpty())
            m_desktop.showMessage(this, tr("Загрузка скина"),
                                  tr("При загрузке скина замечено:\n\n%1").arg(problems.join(u'\n')),
                                  Desktop::Icon::Warning);
    });

    // Placing the loaded objects.
    const int count = static_cast<int>(rebuilt.size());
    progress.showProgress();
    progress.setMaximum(count);
    progress.setLabelText(tr("Построение объектов..."));
    anyObject = layOutLoadedSkin(*m_designPage, document.table(), skin, [&](int k) {
        progress.setPosition(k);
        progress.setLabelText(GetField(rebuilt[k], 1));
    });
    const QStringList rowControls = loadedRowControls(m_state.loadedRows);
    progress.setLabelText(tr("Загрузка завершена!"));
    progress.close();
    m_designPage->finishLoadedSkin(rowControls);
}

} // namespace ql

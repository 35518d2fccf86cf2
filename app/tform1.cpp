/*
 * Builds the main window around one AppState and takes it down again. The constructor stores the
 * environment before FormCreate, which derives the skins folder and settings path from it. Closing
 * and destruction both lead to Shutdown, which stops the timer, asks the freeer to stop and writes
 * the settings.
 */
#include "app/tform1.h"

#include "app/errorhandler.h"
#include "app/resurcefreeer.h"
#include "app/settingsfile.h"
#include "app/workfolder.h"
#include "platform/folders.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

namespace ql {

namespace {

// Errors outside an event's own dispatch still go through the top-level rule.
void ReportError(std::exception_ptr error)
{
    // The cast gives null when there is no application object or it has another type.
    if (auto *app = qobject_cast<QuiverleafApplication *>(QCoreApplication::instance()))
        HandleTopLevelError(error, app->errorSink());
    else
        HandleTopLevelError(error, ShowErrorBox);
}

} // namespace

TForm1::TForm1(const Environment &env, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    m_state.env = env;

    // Components marked active start while the window is built.
    m_freeer = new ResurceFreeer(this);
    m_freeer->start();

    FormCreate();

    setWindowTitle(QStringLiteral("Quiverleaf"));
    setAccessibleName(windowTitle());
    setFixedSize(ClientWidth, ClientHeight);
    CentreOnScreen();
}

TForm1::~TForm1()
{
    Shutdown();
}

QString TForm1::settingsPath() const
{
    return m_state.env.programFolder + SettingsFileName;
}

void TForm1::FormCreate()
{
    AppState &s = m_state;
    s.appearanceFolder = s.env.programFolder + QStringLiteral("QVL Skins/");
    s.parser.Create();

    m_lm = new QTimer(this);
    m_lm->setObjectName(QStringLiteral("LM"));
    m_lm->setInterval(10);
    connect(m_lm, &QTimer::timeout, this, [this] {
        // The timer starts before a task can be set, and calling an empty std::function throws.
        if (m_labelsTask)
            m_labelsTask();
    });
    m_lm->start();

    // Set before ReadSettings, which is handed the current settings along with the path.
    s.settings.editorPath = DefaultEditorPathIn(s.env.systemFolder);
    s.settings = ReadSettings(settingsPath(), s.settings);

    s.glyphLines.clear();
    s.selectorLines.clear();
    s.buttonLines.clear();
    s.rebuiltLines.clear();

    InitWorkFolder(s);
    s.objectTable.FillDefaultTable();
}

void TForm1::CentreOnScreen()
{
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::Shutdown()
{
    if (m_shutDown)
        return;
    // Set before the work, so the destructor's call after closeEvent returns at once.
    m_shutDown = true;

    m_state.parser.Create();
    m_lm->stop();
    m_freeer->requestStop();
    // Shutdown also runs from the destructor, where an escaping exception would terminate the
    // program.
    try {
        WriteSettings(settingsPath(), m_state.settings, m_state.workFolder);
    } catch (...) {
        ReportError(std::current_exception());
    }
    m_state.glyphLines.clear();
    m_state.selectorLines.clear();
    m_state.buttonLines.clear();
    m_state.rebuiltLines.clear();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    Shutdown();
    event->accept();
}

} // namespace ql

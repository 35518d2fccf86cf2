#pragma once

#include "graphic_dialog/graphicdialog.h"
#include "graphic_dialog/guideline.h"
#include "graphic_dialog/picturepane.h"
#include "model/catalogue.h"
#include "model/element.h"
#include "platform/desktop/fakedesktop.h"
#include "tests/shared/tgawriter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

namespace testing {

// Writes a PNG of one colour; gives its full path.
inline QString writePng(const QString &folder, const QString &name, int width, int height,
                        QRgb colour = qRgba(200, 40, 40, 255))
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString path = QDir(folder).filePath(name);
    if (!picture.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A picture whose every pixel tells where it lies, so that a drawing shows
// which part of it was taken.
inline QImage atlasPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, 255));
    return picture;
}

inline QString writeBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Writes atlasPicture as a PNG or, named ".tga", as a 32-bit TGA.
inline QString writeAtlas(const QString &folder, const QString &name, QSize size)
{
    const QImage picture = atlasPicture(size);
    if (name.endsWith(u".tga"))
        return writeBytes(folder, name, qltest::tgaBytes(picture));
    const QString path = QDir(folder).filePath(name);
    if (!picture.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Acts on the next modal dialog of type T once its own event loop runs, so
// that a test can click through a dialog that a handler runs with exec().
template <typename T> void whenModal(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

inline void typeInto(QAbstractSpinBox *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Picks an item with the keyboard, as a user can on a closed list.
inline void chooseItem(QComboBox *list, int index)
{
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    if (list->currentIndex() != index)
        qFatal("could not choose item %d of %s", index, qPrintable(list->objectName()));
}

// One graphic parameters dialog on its own work folder and scripted desktop.
struct Dialog {
    QTemporaryDir work;
    QTemporaryDir outside;
    ql::FakeDesktop desktop;
    ql::GraphicDialog form{desktop};

    QString workFolder() const { return work.path() + u'/'; }

    template <typename T = QWidget> T *find(const char *name)
    {
        T *w = form.findChild<T *>(QLatin1String(name));
        if (w == nullptr)
            qFatal("no control %s", name);
        return w;
    }
    QSpinBox *field(const char *name) { return find<QSpinBox>(name); }
    QComboBox *list(const char *name) { return find<QComboBox>(name); }

    ql::PicturePane *pane() { return find<ql::PicturePane>("sScrollBox1"); }
    int zoom() { return pane()->zoom(); }
    // Where a control of the picture area lies in picture pixels, read from
    // the screen; a null rectangle when it is off the pixel edges.
    QRect inPicture(const char *name)
    {
        const QRect r = find(name)->geometry();
        const int z = zoom();
        if (r.x() % z != 0 || r.y() % z != 0 || r.width() % z != 0 || r.height() % z != 0)
            return {};
        return {r.x() / z, r.y() / z, r.width() / z, r.height() / z};
    }
    // A guide's x (left, right) or y (top, bottom) in picture pixels; off
    // the pixel edges, a number no place can have.
    int guideAt(const char *name)
    {
        const QRect r = inPicture(name);
        if (r.isNull())
            return std::numeric_limits<int>::min();
        return ql::isVertical(find<ql::GuideLine>(name)->side()) ? r.x() : r.y();
    }

    void open(const ql::TElement &element, int slot, const QString &control, QSize objectSize,
              const QStringList &namesInUse = {})
    {
        form.setWorkFolder(workFolder());
        form.setNamesInUse(namesInUse);
        form.open(element, slot, ql::indexOfControl(control), objectSize);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("dialog not exposed");
    }

    void apply() { QTest::mouseClick(find(("sButton1")), Qt::LeftButton); }

    QList<ql::FakeDesktop::Call> messages() const { return desktop.callsOf(QStringLiteral("Message")); }
};

inline ql::TElement pictureElement(const QString &file, const QString &method = QStringLiteral("StretchBoth"))
{
    ql::TElement e;
    e.FileName = file;
    e.Method = method;
    return e;
}

inline ql::TElement fragmentElement(const QString &file, ql::FragmentRect part)
{
    ql::TElement e = pictureElement(file);
    e.Fragment = true;
    e.Part = part;
    return e;
}

} // namespace testing

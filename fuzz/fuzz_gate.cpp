// Every call of the file gate, the folder copy and the recovery of
// interrupted saves, on names and contents of any bytes. The sandbox: a
// root with files, a subfolder, a FIFO and links that lead out of it; a
// second folder that copies go to; beside them a sentinel file and a folder
// outside that no call may change.
//
// Input: two bytes each choosing an operation, then three names separated
// by "\n", each taken relative to the root (or to the copy folder), then the
// bytes that writeFile writes and that a staging folder's manifest holds.
#include "fuzz/fuzzsupport.h"

#include "platform/filegate.h"
#include "platform/foldercopy.h"
#include "platform/folders.h"
#include "skinfile/savetransaction.h"

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string SentinelText = "sentinel: must stay\n";
const std::string KeptText = "kept outside";

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string fileText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Entry {
    fs::file_type type = fs::file_type::none;
    std::string content; // a link's target or a regular file's bytes
    bool operator==(const Entry &) const = default;
};
using Snapshot = std::map<std::string, Entry>;

// Every entry below `folder`, links not followed, with its kind and bytes.
Snapshot snapshot(const fs::path &folder)
{
    Snapshot entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        Entry entry{it->symlink_status().type(), {}};
        if (entry.type == fs::file_type::symlink)
            entry.content = fs::read_symlink(it->path()).string();
        else if (entry.type == fs::file_type::regular)
            entry.content = fileText(it->path());
        entries[fs::relative(it->path(), folder).string()] = entry;
    }
    return entries;
}

void addFileBytes(const Snapshot &from, std::set<std::string> &bytes)
{
    for (const auto &[name, entry] : from)
        if (entry.type == fs::file_type::regular)
            bytes.insert(entry.content);
}

// Built once per run and put back only when an input changed it: the
// rebuild is the costliest part of an input.
struct Sandbox {
    fs::path base = fs::path(ql::fuzz::scratchFolder().toStdString()) / "gate";
    fs::path root = base / "root";
    fs::path copy = base / "copy";
    fs::path outside = base / "outside";
    Snapshot outsideBefore;
    Snapshot rootBefore;
    Snapshot copyBefore;

    Sandbox()
    {
        fs::remove_all(base);
        fs::create_directories(outside);
        writeFile(base / "sentinel.txt", SentinelText);
        writeFile(outside / "kept.png", KeptText);
        outsideBefore = snapshot(outside);
        rebuild();
    }

    void rebuild()
    {
        fs::remove_all(root); // links are removed, never followed
        fs::remove_all(copy);
        fs::create_directories(root / "sub");
        fs::create_directories(copy);
        writeFile(root / "a.png", "picture a");
        writeFile(root / "sub" / "b.png", "picture b");
        writeFile(copy / "own.png", "copy's own");
        fs::create_directory_symlink(outside, root / "out");
        fs::create_symlink(base / "sentinel.txt", root / "sentinel-link");
        fs::create_directory_symlink(root / "sub", root / "innerlink");
        ::mkfifo((root / "pipe.png").c_str(), 0600);
        rootBefore = snapshot(root);
        copyBefore = snapshot(copy);
    }

    bool outsideIntact() const
    {
        std::error_code ec;
        return fileText(base / "sentinel.txt") == SentinelText && snapshot(outside) == outsideBefore &&
               fs::is_directory(fs::symlink_status(root, ec)) && fs::is_directory(fs::symlink_status(copy, ec)) &&
               std::distance(fs::directory_iterator(base), fs::directory_iterator()) == 4;
    }

    // The copy folder holds only folders and regular files whose bytes were
    // in the root's regular files: nothing read through a link or from outside.
    bool copyClean(const std::set<std::string> &allowed) const
    {
        for (const auto &[name, entry] : snapshot(copy)) {
            if (entry.type == fs::file_type::directory)
                continue;
            if (entry.type != fs::file_type::regular || !allowed.contains(entry.content))
                return false;
        }
        return true;
    }
};

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    // Qt's warnings on odd names would fill the log and the memory of a long run.
    static const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    (void)previous;
    static Sandbox sandbox;
    if (size < 2)
        return 0;
    const QByteArray input = fuzz::asBytes(data + 2, size - 2);
    QList<QByteArray> pieces = input.split('\n');
    QStringList names;
    for (qsizetype i = 0; i < 3; ++i)
        names << (i < pieces.size() ? QString::fromUtf8(pieces[i]) : QStringLiteral("a.png"));
    qsizetype payloadAt = 0;
    for (qsizetype i = 0; i < 3 && payloadAt >= 0; ++i)
        payloadAt = input.indexOf('\n', payloadAt) < 0 ? -1 : input.indexOf('\n', payloadAt) + 1;
    const QByteArray payload = payloadAt < 0 ? QByteArray() : input.mid(payloadAt);

    const QString root = QString::fromStdString(sandbox.root.string()) + u'/';
    const QString copyRoot = QString::fromStdString(sandbox.copy.string()) + u'/';
    const FileGate gate(root);
    const FileGate copyGate(copyRoot);
    QStringList paths;
    for (const QString &name : names) {
        (void)isBareName(name);
        (void)pictureFileIn(root, name);
        paths << root + name;
    }

    std::set<std::string> allowed;
    addFileBytes(sandbox.rootBefore, allowed);
    addFileBytes(sandbox.copyBefore, allowed);

    const auto run = [&](std::uint8_t op, const QString &a, const QString &b, const QString &name) -> bool {
        const QString inCopy = copyRoot + name;
        switch (op % 15) {
        case 0:
            (void)gate.contains(a);
            (void)gate.kind(a);
            (void)gate.list(a);
            return false;
        case 1:
            return gate.removeFile(a);
        case 2:
            return gate.removeEmptyFolder(a);
        case 3:
            return gate.rename(a, b);
        case 4:
            return gate.replace(a, b);
        case 5:
            return gate.makeFolder(a);
        case 6: {
            // Bytes come only from a regular file inside the root.
            const std::optional<QByteArray> bytes = gate.readFile(a);
            if (bytes && !allowed.contains(bytes->toStdString()))
                __builtin_trap();
            return false;
        }
        case 7:
            if (gate.writeFile(a, payload)) {
                allowed.insert(payload.toStdString());
                return true;
            }
            return false;
        case 8:
            if (gate.writeFile(a, payload, FileGate::Write::NewOnly)) {
                allowed.insert(payload.toStdString());
                return true;
            }
            return false;
        case 9:
            return copyGate.copyFile(gate, a, inCopy);
        case 10:
            return gate.copyFile(copyGate, inCopy, b);
        case 11:
            // A file the user chose may lie anywhere; it is only read.
            if (gate.copyFile(a, b)) {
                if (const std::optional<QByteArray> bytes = gate.readFile(b))
                    allowed.insert(bytes->toStdString());
                return true;
            }
            return false;
        case 12: {
            const FolderCopy result =
                CopyFolderTree(gate, (op & 0x80) ? a : root, copyGate, copyRoot + QStringLiteral("tree/") + name);
            (void)result;
            return true;
        }
        case 13: {
            // A staging folder a killed save could have left, with a manifest of the input's bytes.
            const std::string stage = ".quiverleaf-save-" + (isBareName(name) ? name.toStdString() : "x");
            std::error_code ec;
            if (fs::create_directories(sandbox.root / stage / "old", ec) && !ec) {
                writeFile(sandbox.root / stage / "manifest", payload.toStdString());
                writeFile(sandbox.root / stage / "old" / "a.png", "old picture a");
                if (op & 0x80)
                    writeFile(sandbox.root / stage / "skin.msf", "staged skin");
            }
            const Snapshot before = snapshot(sandbox.root);
            addFileBytes(before, allowed);
            std::size_t stagingFolders = 0;
            for (const auto &entry : fs::directory_iterator(sandbox.root, ec))
                stagingFolders += entry.path().filename().string().starts_with(".quiverleaf-save-");
            // No save of this program ever ran here: no record names any of these
            // folders, so recovery changes nothing, whatever they hold, and names each.
            setSaveRecordFolder(QStringLiteral("/nonexistent-quiverleaf-records/"));
            const QList<Recovered> recovered = recoverInterruptedSaves(gate);
            if (snapshot(sandbox.root) != before || recovered.size() != qsizetype(stagingFolders))
                __builtin_trap();
            return true;
        }
        default:
            return gate.copyFile(gate, a, b);
        }
    };

    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        const Snapshot rootBefore = snapshot(sandbox.root);
        const Snapshot copyBefore = snapshot(sandbox.copy);
        addFileBytes(rootBefore, allowed);
        const bool acted = run(data[i], paths[i], paths[i + 1], names[(i + 2) % 3]);
        if (!sandbox.outsideIntact() || !sandbox.copyClean(allowed))
            __builtin_trap();
        // A refused call changes nothing.
        const Snapshot rootAfter = snapshot(sandbox.root);
        const bool same = rootAfter == rootBefore && snapshot(sandbox.copy) == copyBefore;
        if (!acted && !same)
            __builtin_trap();
        changed |= !same;
    }
    if (changed)
        sandbox.rebuild();
    return 0;
}

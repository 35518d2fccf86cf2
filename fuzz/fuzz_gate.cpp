// The file gate on names of any bytes. The sandbox: a root with a file, a
// subfolder and links that lead out of it, beside a sentinel file and a
// folder outside the root that no call may change.
//
// Input: one byte choosing two operations, then names separated by "\n",
// each taken relative to the root.
#include "fuzz/fuzzsupport.h"

#include "platform/filegate.h"
#include "platform/folders.h"

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string SentinelText = "sentinel: must stay\n";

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

// Every entry below `folder`, links not followed, with its kind and bytes.
std::map<std::string, std::string> snapshot(const fs::path &folder)
{
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::file_status status = it->symlink_status();
        std::string state = std::to_string(static_cast<int>(status.type()));
        if (status.type() == fs::file_type::symlink)
            state += fs::read_symlink(it->path()).string();
        else if (status.type() == fs::file_type::regular)
            state += fileText(it->path());
        entries[fs::relative(it->path(), folder).string()] = state;
    }
    return entries;
}

struct Sandbox {
    fs::path base = fs::path(ql::fuzz::scratchFolder().toStdString()) / "gate";
    fs::path root = base / "root";
    fs::path outside = base / "outside";
    std::map<std::string, std::string> outsideBefore;
    std::map<std::string, std::string> rootBefore;

    Sandbox()
    {
        fs::remove_all(base);
        fs::create_directories(outside);
        writeFile(base / "sentinel.txt", SentinelText);
        writeFile(outside / "kept.png", "kept");
        rebuildRoot();
    }

    void rebuildRoot()
    {
        fs::remove_all(root); // links are removed, never followed
        fs::create_directories(root / "sub");
        writeFile(root / "a.png", "picture a");
        writeFile(root / "sub" / "b.png", "picture b");
        fs::create_directory_symlink(outside, root / "out");
        fs::create_symlink(base / "sentinel.txt", root / "sentinel-link");
        outsideBefore = snapshot(outside);
        rootBefore = snapshot(root);
    }

    bool outsideIntact() const
    {
        std::error_code ec;
        return fileText(base / "sentinel.txt") == SentinelText && snapshot(outside) == outsideBefore &&
               fs::is_directory(fs::symlink_status(root, ec)) &&
               std::distance(fs::directory_iterator(base), fs::directory_iterator()) == 3;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace ql;
    static Sandbox sandbox;
    if (size == 0)
        return 0;
    const std::uint8_t ops = data[0];
    QStringList names = QString::fromUtf8(fuzz::asBytes(data + 1, size - 1)).split(u'\n');
    while (names.size() < 3)
        names << QStringLiteral("a.png");

    const QString root = QString::fromStdString(sandbox.root.string()) + u'/';
    const FileGate gate(root);
    QStringList paths;
    for (const QString &name : names.mid(0, 3)) {
        (void)isBareName(name);
        (void)pictureFileIn(root, name);
        paths << root + name;
    }

    bool acted = false;
    const auto run = [&](int op, const QString &a, const QString &b) {
        switch (op % 5) {
        case 0:
            (void)gate.contains(a);
            (void)gate.contains(b);
            return false;
        case 1:
            return gate.removeFile(a);
        case 2:
            return gate.copyFile(a, b);
        case 3:
            return gate.rename(a, b);
        default:
            return gate.makeFolder(a) || gate.removeEmptyFolder(b);
        }
    };
    acted |= run(ops & 0x0F, paths[0], paths[1]);
    acted |= run(ops >> 4, paths[1], paths[2]);

    if (!sandbox.outsideIntact())
        __builtin_trap();
    // A refused call changes nothing.
    if (!acted && snapshot(sandbox.root) != sandbox.rootBefore)
        __builtin_trap();
    if (acted)
        sandbox.rebuildRoot();
    return 0;
}

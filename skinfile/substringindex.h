#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace ql {

// Which of a set of names each text contains, found in one pass over the
// text (Aho-Corasick), so that looking up many names in many lines costs the
// length of the lines plus the matches, not lines times names.
class SubstringIndex {
public:
    explicit SubstringIndex(const QStringList &names);

    // The number of distinct non-empty names; ids run from 0 to count() - 1.
    int count() const { return static_cast<int>(m_names.size()); }
    // -1 when the name is empty or was not given.
    int idOf(const QString &name) const { return m_ids.value(name, -1); }

    // The ids of the distinct names `text` contains, each once, in no set order.
    void scan(QStringView text, std::vector<int> &found) const;

private:
    struct Node {
        int fail = 0;
        int name = -1; // the name that ends here
        int dict = -1; // nearest node on the fail chain where a name ends
    };
    int child(int node, char16_t c) const;

    std::vector<Node> m_nodes;
    // Each node's children side by side, sorted by character: node n's are
    // m_childChars / m_childNodes [m_firstChild[n], m_firstChild[n + 1]).
    std::vector<int> m_firstChild;
    std::vector<char16_t> m_childChars;
    std::vector<int> m_childNodes;
    QStringList m_names;
    QHash<QString, int> m_ids;
    mutable std::vector<std::uint32_t> m_seen; // scan number each name was last reported in
    mutable std::uint32_t m_scan = 0;
};

} // namespace ql

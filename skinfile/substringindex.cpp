/*
 * Builds a trie of the names and walks each text through it one UTF-16 unit at a time. The
 * constructor lays the children out as one sorted array before it computes the fail links, because
 * child() reads that array. scan() leaves the trie alone but, though const, changes m_seen and
 * m_scan, so two scans of one index must not run at the same time.
 */
#include "skinfile/substringindex.h"

#include <algorithm>
#include <deque>

namespace ql {

int SubstringIndex::child(int node, char16_t c) const
{
    const auto first = static_cast<size_t>(m_firstChild[static_cast<size_t>(node)]);
    const auto last = static_cast<size_t>(m_firstChild[static_cast<size_t>(node) + 1]);
    // Stopping at the first character past c relies on the children being sorted.
    for (size_t k = first; k < last && m_childChars[k] <= c; ++k)
        if (m_childChars[k] == c)
            return m_childNodes[k];
    return -1;
}

SubstringIndex::SubstringIndex(const QStringList &names)
{
    m_nodes.emplace_back();
    std::vector<std::vector<std::pair<char16_t, int>>> kids(1);
    for (const QString &name : names) {
        // A skipped name takes no id, so ids stay equal to positions in m_names: "a", "a", "b"
        // gives a = 0, b = 1.
        if (name.isEmpty() || m_ids.contains(name))
            continue;
        const int id = static_cast<int>(m_names.size());
        m_ids.insert(name, id);
        m_names << name;
        int node = 0;
        for (const QChar ch : name) {
            const char16_t c = ch.unicode();
            auto &here = kids[static_cast<size_t>(node)];
            const auto it = std::find_if(here.begin(), here.end(), [c](const auto &kid) { return kid.first == c; });
            if (it != here.end()) {
                node = it->second;
                continue;
            }
            const int next = static_cast<int>(m_nodes.size());
            m_nodes.emplace_back();
            // `here` refers into kids, so it has to be used before kids grows and may move its
            // elements.
            here.emplace_back(c, next);
            kids.emplace_back();
            node = next;
        }
        m_nodes[static_cast<size_t>(node)].name = id;
    }
    m_firstChild.reserve(kids.size() + 1);
    for (auto &here : kids) {
        std::sort(here.begin(), here.end());
        m_firstChild.push_back(static_cast<int>(m_childChars.size()));
        for (const auto &[c, next] : here) {
            m_childChars.push_back(c);
            m_childNodes.push_back(next);
        }
    }
    // The closing entry gives the last node an end, since child() reads m_firstChild[node + 1].
    m_firstChild.push_back(static_cast<int>(m_childChars.size()));

    // Fail links breadth first: a node's fail is the longest proper suffix
    // of its path that is also a path from the root.
    std::deque<int> queue;
    // Nodes one character deep keep fail 0. Were the root queued instead, child(0, c) would make
    // each its own fail link.
    for (const auto &[c, next] : kids[0])
        queue.push_back(next);
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (const auto &[c, next] : kids[static_cast<size_t>(node)]) {
            int f = m_nodes[static_cast<size_t>(node)].fail;
            int target = child(f, c);
            while (target < 0 && f != 0) {
                f = m_nodes[static_cast<size_t>(f)].fail;
                target = child(f, c);
            }
            Node &n = m_nodes[static_cast<size_t>(next)];
            n.fail = target < 0 ? 0 : target;
            const Node &fail = m_nodes[static_cast<size_t>(n.fail)];
            // The fail node is nearer the root, so its dict is already set. With "he" and "she",
            // the end of "she" gets the end of "he".
            n.dict = fail.name >= 0 ? n.fail : fail.dict;
            queue.push_back(next);
        }
    }
    m_seen.assign(m_names.size(), 0);
}

void SubstringIndex::scan(QStringView text, std::vector<int> &found) const
{
    found.clear();
    if (m_names.isEmpty())
        return;
    // Marks start at 0, so 0 can't serve as a scan number.
    if (++m_scan == 0) { // wrapped: forget every mark
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_scan = 1;
    }
    int state = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        int next = child(state, c);
        while (next < 0 && state != 0) {
            state = m_nodes[static_cast<size_t>(state)].fail;
            next = child(state, c);
        }
        state = next < 0 ? 0 : next;
        const Node &here = m_nodes[static_cast<size_t>(state)];
        for (int hit = here.name >= 0 ? state : here.dict; hit >= 0; hit = m_nodes[static_cast<size_t>(hit)].dict) {
            const int id = m_nodes[static_cast<size_t>(hit)].name;
            if (m_seen[static_cast<size_t>(id)] != m_scan) {
                m_seen[static_cast<size_t>(id)] = m_scan;
                found.push_back(id);
            }
        }
    }
}

} // namespace ql

#include "skinfile/substringindex.h"

#include <deque>

namespace ql {

namespace {

std::uint64_t edgeKey(int node, char16_t c)
{
    return (static_cast<std::uint64_t>(node) << 16) | c;
}

} // namespace

int SubstringIndex::child(int node, char16_t c) const
{
    const auto it = m_edges.find(edgeKey(node, c));
    return it == m_edges.end() ? -1 : it->second;
}

SubstringIndex::SubstringIndex(const QStringList &names)
{
    m_nodes.emplace_back();
    std::vector<std::vector<std::pair<char16_t, int>>> kids(1);
    for (const QString &name : names) {
        if (name.isEmpty() || m_ids.contains(name))
            continue;
        const int id = static_cast<int>(m_names.size());
        m_ids.insert(name, id);
        m_names << name;
        int node = 0;
        for (const QChar ch : name) {
            const char16_t c = ch.unicode();
            int next = child(node, c);
            if (next < 0) {
                next = static_cast<int>(m_nodes.size());
                m_nodes.emplace_back();
                kids.emplace_back();
                m_edges.emplace(edgeKey(node, c), next);
                kids[static_cast<size_t>(node)].emplace_back(c, next);
            }
            node = next;
        }
        m_nodes[static_cast<size_t>(node)].name = id;
    }

    // Fail links breadth first: a node's fail is the longest proper suffix
    // of its path that is also a path from the root.
    std::deque<int> queue;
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
        for (int hit = here.name >= 0 ? state : here.dict; hit >= 0;
             hit = m_nodes[static_cast<size_t>(hit)].dict) {
            const int id = m_nodes[static_cast<size_t>(hit)].name;
            if (m_seen[static_cast<size_t>(id)] != m_scan) {
                m_seen[static_cast<size_t>(id)] = m_scan;
                found.push_back(id);
            }
        }
    }
}

} // namespace ql

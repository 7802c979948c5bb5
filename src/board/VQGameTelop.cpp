/*
 * Colours ticker messages by type and moves each from the waiting queue to the history as it is
 * dequeued.
 */
#include "board/VQGameTelop.h"

engine::Color VQGameTelop::colorOfType(const std::string& type) {
    if (type == "f") return {110, 251, 25};
    if (type == "g") return {255, 240, 0};
    if (type == "t") return {133, 219, 255};
    if (type == "L") return {255, 105, 180};
    return {255, 255, 255};
}

VQGameTelopManager* VQGameTelopManager::getInstance() {
    return engine::immortal<VQGameTelopManager>();
}

void VQGameTelopManager::enqueue(VQGameTelop* message, bool first) {
    if (!message) return;
    // Two messages put first one after the other come out in reverse: the later one leads.
    m_queue.emplace(first ? m_queue.begin() : m_queue.end(), message);
}

void VQGameTelopManager::enqueueWithArray(const VQGameTelopList& messages) {
    m_queue.insert(m_queue.end(), messages.begin(), messages.end());
}

VQGameTelop* VQGameTelopManager::dequeue() {
    if (m_queue.empty()) return nullptr;
    // Holds the message while it changes lists. The 51st entry in the history pushes out the
    // oldest.
    engine::Ref<VQGameTelop> next = m_queue.front();
    next->keepForFrame();
    m_history.push_back(next);
    if (m_history.size() > kHistorySize) m_history.erase(m_history.begin());
    m_queue.erase(m_queue.begin());
    return next;
}

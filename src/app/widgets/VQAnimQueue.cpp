/*
 * Builds centred full-screen animations and feeds a node its named sections one at a time. The
 * owner calls reset with a node, pushes sections, then calls playNext at the start and again
 * whenever a section ends.
 */
#include "app/widgets/VQAnimQueue.h"

#include "engine/anim/SuperAnimNode.h"
#include "engine/render/ContentScale.h"
#include "engine/storage/Files.h"

bool isLoopSection(const std::string& name) {
    return name.find("-loop") != std::string::npos;
}

SuperAnim::SuperAnimNode* makeFullScreenAnimation(const std::string& file, int id,
                                                  SuperAnim::SuperAnimNodeListener* listener) {
    SuperAnim::SuperAnimNode* node =
        SuperAnim::SuperAnimNode::create(engine::Files::getInstance()->fullPath(file), id, listener);
    // The node reads its place in pixels of the art: half the screen in points, over the scale.
    const float scale = engine::contentScaleFactor();
    // The position is divided by the scale, so a scale of 2 gives (120, 80).
    if (node) node->setPosition({240 / scale, 160 / scale});
    return node;
}

void VQAnimQueue::reset(SuperAnim::SuperAnimNode* node) {
    // Sections queued for the previous node are dropped, so pushes must follow the reset.
    m_sections.clear();
    m_node = node;
}

void VQAnimQueue::push(std::string section) {
    m_sections.push_back(std::move(section));
}

void VQAnimQueue::push(std::initializer_list<const char*> sections) {
    for (const char* section : sections) m_sections.emplace_back(section);
}

std::optional<std::string> VQAnimQueue::playNext(bool loops) {
    SuperAnim::SuperAnimNode* node = m_node;
    if (!node || m_sections.empty()) return std::nullopt;
    std::string section = std::move(m_sections.front());
    // The section leaves the queue before it starts, so that anything called during PlaySection
    // sees just what is still to come.
    m_sections.pop_front();
    node->PlaySection(section, loops && isLoopSection(section));
    return section;
}

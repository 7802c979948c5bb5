#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// One message of the news ticker: its text and the one-letter type that colours it.
class VQGameTelop : public engine::Object {
public:
    static VQGameTelop* create() { return engine::create<VQGameTelop>(); }
    bool init() { return true; }

    virtual std::string getType() const { return m_type; }
    virtual void setType(std::string type) { m_type = std::move(type); }
    virtual std::string getContent() const { return m_content; }
    virtual void setContent(std::string content) { m_content = std::move(content); }

    /// The colour of a type: white, green, yellow, light blue, the pink of LOVE time, white for any other.
    static engine::Color colorOfType(const std::string& type);

private:
    std::string m_type;
    std::string m_content;
};

using VQGameTelopList = std::vector<engine::Ref<VQGameTelop>>;

/// The messages that the ticker has still to show, and the last fifty it has shown. One for the whole run: it
/// outlives every board.
class VQGameTelopManager : public engine::Object {
public:
    static constexpr std::size_t kHistorySize = 50;

    static VQGameTelopManager* getInstance();
    bool init() { return true; }

    void enqueue(VQGameTelop* message) { enqueue(message, false); }
    /// At the head of the queue when `first`.
    void enqueue(VQGameTelop* message, bool first);
    void enqueueWithArray(const VQGameTelopList& messages);
    /// The next message, now part of the history; none when the queue is empty. It lives to the end of the frame.
    VQGameTelop* dequeue();
    /// The shown messages, oldest first.
    const VQGameTelopList& getDequeuedTelops() const { return m_history; }
    std::size_t getQueueCount() const { return m_queue.size(); }

private:
    VQGameTelopList m_queue;
    VQGameTelopList m_history;
};

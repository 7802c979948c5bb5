#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class PlistValue;

/// A colour with alpha, each part from 0 to 1, as particle files write them.
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

/// What a particle file says about its emitter. Lengths are points, angles degrees, times seconds; each
/// value may vary at random by its `…Variance` either way.
struct ParticleSettings {
    enum class Mode { gravity, radius };

    Mode mode = Mode::gravity;
    int maxParticles = 0;
    /// Seconds of emitting; below 0, until stopped.
    float duration = -1;
    float lifespan = 1, lifespanVariance = 0;
    /// The direction particles leave in, counter-clockwise from the right.
    float angle = 90, angleVariance = 0;
    Point sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    /// Below 0: as large as at the start.
    float finishSize = -1, finishSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, finishSpin = 0, finishSpinVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, finishColor, finishColorVariance{0, 0, 0, 0};

    // Gravity mode.
    Point gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode: particles circle the emitter, from the start radius to the end radius.
    float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    /// The particle's picture, beside the file, and the same picture inlined as gzip'd, base64 PNG.
    std::string textureFileName;
    std::string textureImageData;

    /// Reads the dictionary of a particle file; missing keys keep the values above.
    static ParticleSettings fromPlist(const PlistValue& dictionary);
};

/// Sparks, smoke and stars from a particle file. Particles that have left stay where they were sent, however
/// the emitter moves afterwards. Stopping ends the emitting; the particles alive then live out their time.
class ParticleSystem : public Node {
public:
    /// A missing or broken file is reported and makes a system that shows nothing.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithSettings(const ParticleSettings& settings, Texture* texture);
    using Node::init;
    bool init(const ParticleSettings& settings, Texture* texture);

    /// Stops emitting.
    void stopSystem();
    /// Starts again from the beginning, without the particles alive now.
    void resetSystem();
    /// Emitting.
    bool isActive() const { return m_active; }
    std::size_t getParticleCount() const { return m_particles.size(); }
    /// Removes the system from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    const ParticleSettings& getSettings() const { return m_settings; }
    Texture* getTexture() const { return m_texture; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Point position;
        /// Where the emitter stood, on the screen, when the particle left it.
        Point origin;
        ParticleColor color, colorStep;
        float size, sizeStep;
        float spin, spinStep;
        float timeLeft;
        // Gravity mode.
        Point direction;
        float radialAcceleration, tangentialAcceleration;
        // Radius mode.
        float angle, degreesPerSecond, radius, radiusStep;
    };

    void emit();
    void advance(Particle& particle, float dt) const;

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    bool m_active = true;
    bool m_autoRemove = false;
    float m_elapsed = 0;
    float m_emitDebt = 0;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine

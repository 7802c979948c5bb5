/*
 * Emits, moves and draws short-lived textured squares from settings read out of a property list.
 * The settings are fixed at init; after that update runs each scheduled step, first emitting what
 * is due, then ageing each particle and dropping the dead. Each particle gets its random values
 * and its rates of change once, at birth, so ageing it is plain addition. Its position is kept
 * relative to the world point where it was born, and draw joins the two again. Stopping ends
 * emission but lets living particles finish, whereas resetting discards them.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/MissingAssets.h"
#include "engine/core/Random.h"
#include "engine/formats/Plist.h"
#include "engine/formats/Reading.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// A file asking for more is broken; no effect of the game needs a tenth of it.
constexpr int kMostParticles = 5000;
// 16 MiB, the limit handed to inflateBytes for the unpacked bytes of an inlined picture.
constexpr std::size_t kLargestPicture = 16 << 20;
constexpr float kRadians = std::numbers::pi_v<float> / 180;

// The variance reaches both ways: 4 with a variance of 1 lands between 3 and 5. Results can be
// negative, so callers that need a floor apply it themselves.
float spread(float value, float variance) {
    return value + variance * random::between(-1, 1);
}

float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

ParticleColor spreadColor(const ParticleColor& value, const ParticleColor& variance) {
    return {clamp01(spread(value.r, variance.r)), clamp01(spread(value.g, variance.g)),
            clamp01(spread(value.b, variance.b)), clamp01(spread(value.a, variance.a))};
}

// The clamp keeps the product within 0 to 255 before the narrowing cast. A value of 0.5 with a
// tint of 255 gives 127.5, which rounds to 128.
std::uint8_t channel(float value, std::uint8_t tint) {
    return static_cast<std::uint8_t>(std::lround(clamp01(value) * static_cast<float>(tint)));
}

/// The picture inlined in a particle file: gzip'd PNG in base64.
Texture* inlinedPicture(const std::string& data) {
    const std::optional<std::string> packed = decodeBase64(data);
    if (!packed) return nullptr;
    const std::optional<std::string> png = inflateBytes(*packed, kLargestPicture);
    if (!png) return nullptr;
    // SDL reads straight from the memory of `png`, which must outlive this call; the final 1 makes
    // SDL_image close the stream, even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    Pixels pixels{rgba->w, rgba->h, {}};
    pixels.rgba.resize(pixels.byteCount());
    // Copied row by row because a surface's pitch may be wider than its width times four bytes,
    // while `Pixels` is filled without gaps.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.rgba.begin() + y * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return Texture::createWithPixels(std::move(pixels));
}

// "fx/fire.plist" with "spark.png" gives "fx/spark.png"; without a slash in the first path the
// name is returned as it is.
std::string besideFile(const std::string& beside, const std::string& name) {
    const auto slash = beside.find_last_of('/');
    return slash == std::string::npos ? name : beside.substr(0, slash + 1) + name;
}

}  // namespace

ParticleSettings ParticleSettings::fromPlist(const PlistValue& d) {
    ParticleSettings s;
    // Values that are not finite fall back to the default, and the rest are held within a million
    // either way, so a damaged file cannot put NaN or infinity into the motion sums.
    const auto number = [&d](const char* key, float fallback) {
        const double value = d[key].number(fallback);
        return std::isfinite(value) ? static_cast<float>(std::clamp(value, -1e6, 1e6)) : fallback;
    };
    const auto color = [&](const std::string& prefix, ParticleColor fallback) {
        return ParticleColor{
            number((prefix + "Red").c_str(), fallback.r), number((prefix + "Green").c_str(), fallback.g),
            number((prefix + "Blue").c_str(), fallback.b), number((prefix + "Alpha").c_str(), fallback.a)};
    };
    // Any type other than 1, a missing one included, means gravity mode.
    s.mode = d["emitterType"].integer() == 1 ? Mode::radius : Mode::gravity;
    s.maxParticles = std::clamp(d["maxParticles"].integer(), 0, kMostParticles);
    s.duration = number("duration", s.duration);
    s.lifespan = std::max(0.f, number("particleLifespan", s.lifespan));
    s.lifespanVariance = number("particleLifespanVariance", 0);
    s.angle = number("angle", s.angle);
    s.angleVariance = number("angleVariance", 0);
    s.sourcePositionVariance = {number("sourcePositionVariancex", 0), number("sourcePositionVariancey", 0)};
    s.startSize = number("startParticleSize", 0);
    s.startSizeVariance = number("startParticleSizeVariance", 0);
    // The default of -1 is a marker, not a size: emit takes a negative finish size to mean that
    // the particle keeps the size it started with.
    s.finishSize = number("finishParticleSize", -1);
    s.finishSizeVariance = number("finishParticleSizeVariance", 0);
    s.startSpin = number("rotationStart", 0);
    s.startSpinVariance = number("rotationStartVariance", 0);
    s.finishSpin = number("rotationEnd", 0);
    s.finishSpinVariance = number("rotationEndVariance", 0);
    s.startColor = color("startColor", s.startColor);
    s.startColorVariance = color("startColorVariance", s.startColorVariance);
    s.finishColor = color("finishColor", s.finishColor);
    s.finishColorVariance = color("finishColorVariance", s.finishColorVariance);
    s.gravity = {number("gravityx", 0), number("gravityy", 0)};
    s.speed = number("speed", 0);
    s.speedVariance = number("speedVariance", 0);
    s.radialAcceleration = number("radialAcceleration", 0);
    s.radialAccelerationVariance = number("radialAccelVariance", 0);
    s.tangentialAcceleration = number("tangentialAcceleration", 0);
    s.tangentialAccelerationVariance = number("tangentialAccelVariance", 0);
    // The file's maximum radius is where a particle starts and its minimum radius is where it
    // ends, so with a maximum above the minimum the particles spiral inwards.
    s.startRadius = number("maxRadius", 0);
    s.startRadiusVariance = number("maxRadiusVariance", 0);
    s.endRadius = number("minRadius", 0);
    s.endRadiusVariance = number("minRadiusVariance", 0);
    s.rotatePerSecond = number("rotatePerSecond", 0);
    s.rotatePerSecondVariance = number("rotatePerSecondVariance", 0);
    s.textureFileName = plainFileName(d["textureFileName"].text());
    s.textureImageData = d["textureImageData"].text();
    return s;
}

// ---- The system --------------------------------------------------------------------------------------------

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const std::optional<std::string> text = Files::getInstance()->readBytes(file);
    const PlistValue plist = text ? readPlist(*text) : PlistValue{};
    // A file that cannot be read leaves an empty value and ends up here as well. The caller still
    // gets a node, but one without a texture, for which draw returns at once.
    if (plist.type() != PlistValue::Type::Dictionary) {
        reportMissingAsset(file);
        return createWithSettings(ParticleSettings{}, nullptr);
    }
    const ParticleSettings settings = ParticleSettings::fromPlist(plist);
    Texture* texture = nullptr;
    const std::string picture =
        settings.textureFileName.empty() ? std::string() : besideFile(file, settings.textureFileName);
    // A picture file beside the property list wins over the inlined data, which is unpacked only
    // when that file is absent or unnamed.
    if (!picture.empty() && Files::getInstance()->exists(picture)) {
        texture = TextureCache::shared().addImage(picture);
    } else if (!settings.textureImageData.empty()) {
        texture = inlinedPicture(settings.textureImageData);
        if (texture) texture->setName(picture.empty() ? file : picture);
    }
    // Neither: the picture is missing, and the cache reports it and draws its placeholder.
    if (!texture) texture = TextureCache::shared().addImage(picture.empty() ? file + ".png" : picture);
    return createWithSettings(settings, texture);
}

ParticleSystem* ParticleSystem::createWithSettings(const ParticleSettings& settings, Texture* texture) {
    return engine::create<ParticleSystem>(settings, texture);
}

bool ParticleSystem::init(const ParticleSettings& settings, Texture* texture) {
    m_settings = settings;
    // Clamped again because createWithSettings also takes settings that never went through
    // fromPlist; a negative count would turn into a huge size in the reserve below.
    m_settings.maxParticles = std::clamp(m_settings.maxParticles, 0, kMostParticles);
    m_texture = texture;
    m_particles.reserve(static_cast<std::size_t>(m_settings.maxParticles));
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Living particles are left alone and go on ageing in update until their time runs out.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_settings.duration;
    m_emitDebt = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitDebt = 0;
    m_particles.clear();
}

void ParticleSystem::update(float dt) {
    if (m_active && m_settings.maxParticles > 0) {
        // Spacing births evenly over one lifespan keeps the system about full: 100 particles
        // living 2 seconds make one every 0.02 seconds. The floor of 0.001 matters for a lifespan
        // of zero, where emit may add nothing and a zero interval would never pay off the debt, so
        // the loop below would not end.
        const float interval = std::max(m_settings.lifespan, 0.001f) / static_cast<float>(m_settings.maxParticles);
        m_emitDebt += dt;
        // A step of 0.05 seconds at an interval of 0.02 emits two particles and carries about 0.01
        // over to the next step, so the rate does not depend on the frame rate.
        while (m_particles.size() < static_cast<std::size_t>(m_settings.maxParticles) && m_emitDebt > interval) {
            emit();
            m_emitDebt -= interval;
        }
        // A full system does not save up particles for later.
        m_emitDebt = std::min(m_emitDebt, interval);
        m_elapsed += dt;
        // A negative duration emits until stopSystem is called. A duration of zero still gets the
        // births of its first step, because they are made before this check.
        if (m_settings.duration >= 0 && m_elapsed > m_settings.duration) stopSystem();
    }
    // Particles born in this same step are aged by the full `dt` too.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& particle = m_particles[i];
        particle.timeLeft -= dt;
        if (particle.timeLeft > 0) {
            advance(particle, dt);
            ++i;
            continue;
        }
        // The last particle fills the gap, which avoids shifting the rest but does not keep their
        // order. The index stays put so that the particle moved here is aged in this pass as well.
        particle = m_particles.back();
        m_particles.pop_back();
    }
    // Comes last so that no member is touched once the node has left its parent.
    if (!m_active && m_particles.empty() && m_autoRemove) removeFromParent();
}

void ParticleSystem::emit() {
    const ParticleSettings& s = m_settings;
    Particle p{};
    p.timeLeft = std::max(0.f, spread(s.lifespan, s.lifespanVariance));
    // Every rate below divides by the lifetime, so a particle without one is dropped here; update
    // still deducts its interval from the debt.
    if (p.timeLeft <= 0) return;
    p.position = {spread(0, s.sourcePositionVariance.x), spread(0, s.sourcePositionVariance.y)};
    // Taken once, in world space, so an emitter that moves on leaves its earlier particles behind.
    p.origin = convertToWorldSpace(getAnchorPointInPoints());
    p.color = spreadColor(s.startColor, s.startColorVariance);
    const ParticleColor end = spreadColor(s.finishColor, s.finishColorVariance);
    // Change per second: alpha going from 1 to 0 over 2 seconds steps by -0.5.
    p.colorStep = {(end.r - p.color.r) / p.timeLeft, (end.g - p.color.g) / p.timeLeft, (end.b - p.color.b) / p.timeLeft,
                   (end.a - p.color.a) / p.timeLeft};
    p.size = std::max(0.f, spread(s.startSize, s.startSizeVariance));
    const float endSize = s.finishSize < 0 ? p.size : std::max(0.f, spread(s.finishSize, s.finishSizeVariance));
    p.sizeStep = (endSize - p.size) / p.timeLeft;
    p.spin = spread(s.startSpin, s.startSpinVariance);
    p.spinStep = (spread(s.finishSpin, s.finishSpinVariance) - p.spin) / p.timeLeft;
    const float angle = spread(s.angle, s.angleVariance) * kRadians;
    if (s.mode == ParticleSettings::Mode::gravity) {
        const float speed = spread(s.speed, s.speedVariance);
        // Holds a velocity, not a unit vector: its length is the speed.
        p.direction = Point{std::cos(angle), std::sin(angle)} * speed;
        p.radialAcceleration = spread(s.radialAcceleration, s.radialAccelerationVariance);
        p.tangentialAcceleration = spread(s.tangentialAcceleration, s.tangentialAccelerationVariance);
    } else {
        p.radius = spread(s.startRadius, s.startRadiusVariance);
        p.radiusStep = (spread(s.endRadius, s.endRadiusVariance) - p.radius) / p.timeLeft;
        p.angle = angle;
        // Converted here, so the field holds radians per second and advance can add it straight to
        // the angle.
        p.degreesPerSecond = spread(s.rotatePerSecond, s.rotatePerSecondVariance) * kRadians;
        // Replaces the scattered start position set above, so the source variance has no effect in
        // radius mode. The particle sits opposite its angle: angle 0 with radius 10 gives (-10,
        // 0).
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (m_settings.mode == ParticleSettings::Mode::gravity) {
        Point radial;
        const float distance = p.position.length();
        // Right at its origin a particle has no outward direction, and dividing by a distance of
        // zero would spoil its position for good.
        if (distance > 0) radial = p.position / distance;
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Point tangential{-radial.y, radial.x};
        const Point acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + m_settings.gravity;
        // Velocity changes before position, so this step's acceleration already counts in this
        // step's move; swapping the two lines would alter every path.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.radiusStep * dt;
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
               p.color.a + p.colorStep.a * dt};
    p.size = std::max(0.f, p.size + p.sizeStep * dt);
    p.spin += p.spinStep * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture || m_particles.empty()) return;
    // Particles move with the screen's space but not with the emitter: each keeps the place it left from.
    Transform linear = toWorld;
    // Each particle's origin is already a world position, so keeping the translation would add the
    // node's place twice. Scale and rotation still apply to the offset from that origin.
    linear.tx = linear.ty = 0;
    const Color tint = getColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    // The member buffers are cleared rather than rebuilt, so their capacity carries over from one
    // draw to the next.
    std::vector<Vertex>& vertices = m_vertices;
    std::vector<int>& indices = m_indices;
    vertices.clear();
    indices.clear();
    for (const Particle& p : m_particles) {
        const float half = p.size / 2;
        if (half <= 0) continue;
        const float c = std::cos(p.spin * kRadians), s = std::sin(p.spin * kRadians);
        const auto corner = [&](float x, float y) {
            // Spin is clockwise.
            const Point turned{x * c + y * s, -x * s + y * c};
            return p.origin + linear.apply(p.position + turned);
        };
        const std::uint8_t r = channel(p.color.r, tint.r), g = channel(p.color.g, tint.g),
                           b = channel(p.color.b, tint.b), a = channel(p.color.a, opacity);
        // Indices count from the first vertex of the whole batch, so each square shifts its own 0
        // to 3 by the vertices already there; the third square starts at 8.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({corner(-half, -half), 0, 1, r, g, b, a});
        vertices.push_back({corner(half, -half), 1, 1, r, g, b, a});
        vertices.push_back({corner(-half, half), 0, 0, r, g, b, a});
        vertices.push_back({corner(half, half), 1, 0, r, g, b, a});
        for (const int index : {0, 1, 2, 2, 1, 3}) indices.push_back(base + index);
    }
    // All squares go out in one call, which works because they share a texture. When every
    // particle has shrunk to nothing, no call is made.
    if (!indices.empty()) renderer.drawTriangles(m_texture, vertices, indices);
}

}  // namespace engine

// The quick decoder of the art's own PNGs against the general decoder: the same pixels to the byte, and files
// that are spoiled, or of another kind, left to the general decoder or to the placeholder. Pictures decoded
// ahead of a frame, side by side, draw as those decoded one by one.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/MissingAssets.h"
#include "engine/render/ContentScale.h"
#include "engine/render/PngReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine-text/SoftwareScreen.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

enum Colour : std::uint8_t { kPalette = 3, kRgb = 2, kRgba = 6 };

std::string art(const std::string& name) {
    return std::string(MIRUFO_ASSET_DIR) + "/hd/" + name;
}

std::string writeFile(const mirufo::test::TemporaryFolder& folder, const std::string& name, const Bytes& file) {
    std::string path = folder / name;
    std::ofstream{path, std::ios::binary}.write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
    return path;
}

Bytes fileBytes(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// What the general decoder makes of the file, as the texture keeps it; nothing when it cannot read it.
std::optional<Pixels> generalDecoding(const Bytes& file) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Pixels pixels{rgba->w, rgba->h, {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.rgba.insert(pixels.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

void putWord(Bytes& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& out, const std::string& type, const Bytes& data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putWord(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

/// A PNG file with honest checksums around whatever it is given: the header's fields, the filtered rows
/// (each row's filter byte first), deflated and cut into image chunks of `piece` bytes, none when there are
/// no rows, and chunks put before the image data.
struct Fixture {
    std::uint32_t width = 5;
    std::uint32_t height = 3;
    std::uint8_t depth = 8;
    std::uint8_t colour = kRgba;
    std::uint8_t interlace = 0;
    Bytes rows;
    std::size_t piece = 1 << 20;
    std::vector<std::pair<std::string, Bytes>> before;

    Bytes file() const {
        Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        Bytes header;
        putWord(header, width);
        putWord(header, height);
        header.insert(header.end(), {depth, colour, 0, 0, interlace});
        putChunk(out, "IHDR", header);
        for (const auto& [type, data] : before) putChunk(out, type, data);
        if (rows.empty()) {
            putChunk(out, "IEND", {});
            return out;
        }
        uLongf size = compressBound(static_cast<uLong>(rows.size()));
        Bytes deflated(size);
        compress(deflated.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
        deflated.resize(size);
        for (std::size_t at = 0; at < deflated.size(); at += piece) {
            putChunk(out, "IDAT",
                     Bytes(deflated.begin() + static_cast<std::ptrdiff_t>(at),
                           deflated.begin() + static_cast<std::ptrdiff_t>(std::min(at + piece, size))));
        }
        putChunk(out, "IEND", {});
        return out;
    }
};

/// Rows of random bytes, which are good filtered data whatever they hold, under each filter in turn.
Bytes randomRows(std::uint32_t width, std::uint32_t height, int bytesPerPixel, std::uint32_t seed) {
    std::mt19937 random{seed};
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        rows.push_back(static_cast<std::uint8_t>(y % 5));
        for (std::uint32_t i = 0; i < width * static_cast<std::uint32_t>(bytesPerPixel); ++i) {
            rows.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    return rows;
}

void expectSamePixels(const Bytes& file, const std::string& what) {
    const auto quick = readPlainPng(file);
    const auto general = generalDecoding(file);
    ASSERT_TRUE(quick) << what;
    ASSERT_TRUE(general) << what;
    EXPECT_EQ(quick->width, general->width) << what;
    EXPECT_EQ(quick->height, general->height) << what;
    EXPECT_TRUE(quick->rgba == general->rgba) << what;
}

TEST(PngReader, ReadsTheArtAsTheGeneralDecoderDoes) {
    // The smallest and largest pictures of each kind the art kit writes; the sheets come in many image chunks.
    for (const char* name : {"item0.png", "main_carsheet.png", "staff1sheet.png", "staff_frame.png",
                             "gacha_anim_point_back.png", "common_overlay_white.png"}) {
        expectSamePixels(fileBytes(art(name)), name);
    }
}

TEST(PngReader, UndoesEveryFilterOfBothKinds) {
    for (const std::uint8_t colour : {kRgb, kRgba}) {
        const int bytesPerPixel = colour == kRgba ? 4 : 3;
        for (const std::uint32_t width : {1U, 2U, 7U, 37U, 64U}) {
            Fixture fixture{.width = width, .height = 11, .colour = colour, .piece = 13};
            fixture.rows = randomRows(width, fixture.height, bytesPerPixel, width);
            expectSamePixels(fixture.file(), "colour " + std::to_string(colour) + ", width " + std::to_string(width));
        }
    }
}

TEST(PngReader, AFileCutShortOrSpoiledAnywhereGivesNothing) {
    for (const char* name : {"item0.png", "staff_frame.png"}) {
        const Bytes file = fileBytes(art(name));
        ASSERT_TRUE(readPlainPng(file)) << name;
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_FALSE(readPlainPng(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length))))
                << name << " cut to " << length;
        }
        for (std::size_t at = 0; at < file.size(); ++at) {
            for (const std::uint8_t flip : {0x01, 0x80, 0xff}) {
                Bytes spoiled = file;
                spoiled[at] ^= flip;
                EXPECT_FALSE(readPlainPng(spoiled)) << name << " spoiled at " << at;
            }
        }
    }
}

TEST(PngReader, HonestChecksumsAroundWrongContentsGiveNothing) {
    const Bytes rows = randomRows(5, 3, 4, 1);
    Bytes badFilter = rows;
    badFilter[0] = 5;
    Bytes oneByteMore = rows;
    oneByteMore.push_back(0);
    const std::vector<std::pair<std::string, Fixture>> cases = {
        {"a row fewer than the header says", {.height = 4, .rows = rows}},
        {"a byte more than the rows", {.rows = oneByteMore}},
        {"an unknown filter", {.rows = badFilter}},
        // Sides that pass every limit but would need gigabytes for a few bytes of data.
        {"sides far beyond the data", {.width = 32767, .height = 32767, .rows = rows}},
        {"sixteen bits a channel", {.depth = 16, .rows = rows}},
        {"interlaced", {.interlace = 1, .rows = rows}},
        {"no image data", {.rows = {}}},
        {"a chunk about the colours", {.rows = rows, .before = {{"gAMA", {0, 0, 0xb1, 0x8f}}}}},
    };
    for (const auto& [what, fixture] : cases) EXPECT_FALSE(readPlainPng(fixture.file())) << what;

    // Image chunks with another chunk between them.
    Fixture split{.width = 64, .height = 64, .rows = randomRows(64, 64, 4, 2), .piece = 100};
    Bytes file = split.file();
    ASSERT_TRUE(readPlainPng(file));
    const Bytes text = [] {
        Bytes chunk;
        putChunk(chunk, "tEXt", {'a', 0, 'b'});
        return chunk;
    }();
    file.insert(file.begin() + 33 + 112, text.begin(), text.end());
    EXPECT_FALSE(readPlainPng(file));
}

/// Two pixels of a palette, red then green: a file for the general decoder.
Bytes paletteFile() {
    Fixture palette{.width = 2, .height = 1, .colour = kPalette, .rows = {0, 0, 1}};
    palette.before = {{"PLTE", {255, 0, 0, 0, 255, 0}}};
    return palette.file();
}

TEST(PngReader, TexturesLeaveOtherFilesToTheGeneralDecoder) {
    mirufo::test::TemporaryFolder folder;
    Texture* colours = Texture::createWithFile(writeFile(folder, "palette.png", paletteFile()));
    EXPECT_EQ(colours->pixels().at(0, 0), 0xff0000ffU);
    EXPECT_EQ(colours->pixels().at(1, 0), 0x00ff00ffU);
    EXPECT_FALSE(colours->isPlaceholder());

    Bytes badFilter = randomRows(5, 3, 4, 3);
    badFilter[0] = 9;
    const std::string broken = writeFile(folder, "broken.png", Fixture{.rows = badFilter}.file());
    Texture* placeholder = Texture::createWithFile(broken);
    placeholder->pixels();
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_TRUE(missingAssets().contains(broken));
}

TEST(PngReader, WhatShowsOfAPictureIsReadWithItsSizeFromTheTextRightAfterTheHeader) {
    mirufo::test::TemporaryFolder folder;
    const auto text = [](const std::string& words) { return Bytes(words.begin(), words.end()); };
    const Bytes shows = text(std::string("shows") + '\0' + "1,0,3,2;0,2,5,1");
    Bytes spoiled = Fixture{.rows = randomRows(5, 3, 4, 1), .before = {{"tEXt", shows}}}.file();
    spoiled[33 + 8 + 7] ^= 1;
    struct Case {
        const char* what;
        Bytes file;
        bool said;
    };
    const Case cases[] = {
        {"said", Fixture{.rows = randomRows(5, 3, 4, 1), .before = {{"tEXt", shows}}}.file(), true},
        {"spoiled", spoiled, false},
        {"another key", Fixture{.rows = randomRows(5, 3, 4, 1), .before = {{"tEXt", text("showsX")}}}.file(), false},
        {"not first", Fixture{.rows = randomRows(5, 3, 4, 1), .before = {{"pHYs", Bytes(9)}, {"tEXt", shows}}}.file(),
         false},
    };
    for (const Case& c : cases) {
        Texture* texture = Texture::createWithFile(writeFile(folder, std::string(c.what) + ".png", c.file));
        EXPECT_EQ(texture->getPixelsWide(), 5) << c.what;
        ASSERT_EQ(texture->shownParts() != nullptr, c.said) << c.what;
        if (c.said) {
            EXPECT_EQ(*texture->shownParts(), (std::vector<Rect>{{1, 0, 3, 2}, {0, 2, 5, 1}}));
        }
        // The text is no obstacle to the quick decoder.
        EXPECT_EQ(readPlainPng(c.file).has_value(), c.what != std::string("spoiled")) << c.what;
    }
}

TEST(PngReader, PicturesDecodedAheadAreThoseDecodedWhenDrawn) {
    setContentScaleFactor(2);
    mirufo::test::TemporaryFolder folder;
    const std::vector<std::string> files = {
        art("item0.png"),
        art("main_carsheet.png"),
        art("staff_frame.png"),
        art("gacha_anim_point_back.png"),
        writeFile(folder, "palette.png", paletteFile()),
        folder / "missing.png",
    };
    Scene* scene = Scene::create();
    std::vector<Ref<Texture>> textures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Sprite* sprite = Sprite::create(files[i]);
        sprite->setPosition({60.f + 70.f * static_cast<float>(i), 160});
        scene->addChild(sprite);
        textures.emplace_back(sprite->getTexture());
    }
    Director::shared().runWithScene(scene);
    SdlRenderer& renderer = mirufo::test::SoftwareScreen::shared().renderer();
    renderer.beginFrame();
    Director::shared().draw(renderer);
    renderer.endFrame(false);
    const Pixels ahead = mirufo::test::SoftwareScreen::shared().frame();
    // The helpers that decoded them also found which are opaque all over (a frame of three bytes a pixel), and
    // which clear all over.
    EXPECT_TRUE(textures[2]->isOpaque());
    EXPECT_FALSE(textures[1]->isOpaque());
    EXPECT_FALSE(textures[1]->isClear());
    EXPECT_TRUE(textures[0]->isClear());
    EXPECT_TRUE(textures.back()->isPlaceholder());
    EXPECT_TRUE(missingAssets().contains(files.back()));

    for (const Ref<Texture>& texture : textures) texture->unload();
    mirufo::test::SoftwareScreen::shared().draw(scene);
    EXPECT_TRUE(ahead.rgba == mirufo::test::SoftwareScreen::shared().frame().rgba);

    // Ahead of any drawing, the helpers decode the game's own pictures and leave the others for later; a
    // picture known to be clear all over (item0.png) is never drawn and is not decoded again.
    for (const Ref<Texture>& texture : textures) texture->unload();
    Texture::decodeAhead({textures.begin()->get(), textures[1].get(), textures[2].get(), textures[4].get()});
    Texture::finishDecodingAhead();
    EXPECT_FALSE(textures[0]->hasPixels());
    EXPECT_TRUE(textures[2]->hasPixels());
    EXPECT_TRUE(textures[1]->hasPixels());
    EXPECT_FALSE(textures[4]->hasPixels());
    EXPECT_TRUE(textures[1]->pixels().rgba == generalDecoding(fileBytes(files[1]))->rgba);
}

TEST(PngReader, WhileFramesAreDrawnAPictureStartsDecodingWhenItIsMade) {
    setContentScaleFactor(2);
    const std::string back = art("staff_frame.png"), cars = art("main_carsheet.png");
    // No frame drawn (the headless game): pictures wait to be drawn, as ever.
    Texture::frameEnded(false);
    Ref<Texture> unseen = Texture::createWithFile(back);
    EXPECT_EQ(Texture::picturesDecodingAhead(), 0U);
    unseen = nullptr;

    // A frame drawn: a picture made after it is being decoded already when the next frame draws it, even alone.
    Texture::frameEnded(true);
    Ref<Texture> drawn = Texture::createWithFile(back);
    EXPECT_EQ(Texture::picturesDecodingAhead(), 1U);
    Texture::decodeAhead({drawn.get()});
    EXPECT_EQ(Texture::nextDecodedAhead(), drawn.get());
    EXPECT_EQ(Texture::nextDecodedAhead(), nullptr);
    Texture::finishDecodingAhead();
    EXPECT_EQ(Texture::picturesDecodingAhead(), 0U);
    ASSERT_TRUE(drawn->hasPixels());
    EXPECT_TRUE(drawn->isOpaque());
    EXPECT_TRUE(drawn->pixels().rgba == generalDecoding(fileBytes(back))->rgba);

    // Drawn without the frame's look ahead, it takes the helper's decode too.
    Ref<Texture> sheet = Texture::createWithFile(cars);
    EXPECT_TRUE(sheet->pixels().rgba == generalDecoding(fileBytes(cars))->rgba);
    EXPECT_FALSE(sheet->isOpaque());
    EXPECT_EQ(Texture::picturesDecodingAhead(), 0U);

    // Made and never drawn (a page kept hidden): its decoded copy goes once the next frame has ended too, and
    // nothing is left decoded.
    Ref<Texture> hidden = Texture::createWithFile(cars);
    Texture::frameEnded(true);
    EXPECT_EQ(Texture::picturesDecodingAhead(), 1U);
    Texture::frameEnded(true);
    EXPECT_EQ(Texture::picturesDecodingAhead(), 0U);
    EXPECT_FALSE(hidden->hasPixels());
    EXPECT_TRUE(hidden->pixels().rgba == generalDecoding(fileBytes(cars))->rgba);

    // Let go while a helper may still be at it: the helper's work is let go with it.
    for (int i = 0; i < 8; ++i) Ref<Texture>{Texture::createWithFile(i % 2 ? back : cars)};
    Object::endFrame();
    EXPECT_EQ(Texture::picturesDecodingAhead(), 0U);
    Texture::frameEnded(false);
}

TEST(PngReader, APictureClearAllOverIsNeverTakenToTheDevice) {
    setContentScaleFactor(2);
    mirufo::test::TemporaryFolder folder;
    Pixels clear{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0)};
    Pixels faint = clear;
    faint.rgba[faint.offsetOf(63, 63) + 3] = 1;
    const std::string clearFile = folder / "clear.png", faintFile = folder / "faint.png";
    mirufo::test::writePng(clearFile, clear);
    mirufo::test::writePng(faintFile, faint);

    Node* root = Node::create();
    root->addChild(LayerColor::create(Color{200, 40, 40}, 255));
    mirufo::test::SoftwareScreen::shared().draw(root);
    const Pixels plain = mirufo::test::SoftwareScreen::shared().frame();
    Sprite* nothing = Sprite::create(clearFile);
    nothing->setPosition({240, 160});
    root->addChild(nothing);
    // Frame after frame, without its pixels kept or decoded again, and with the screen as it was.
    for (int frame = 0; frame < 2; ++frame) {
        mirufo::test::SoftwareScreen::shared().draw(root);
        EXPECT_TRUE(nothing->getTexture()->isClear());
        EXPECT_FALSE(nothing->getTexture()->device().held());
        EXPECT_FALSE(nothing->getTexture()->hasPixels());
        EXPECT_TRUE(plain.rgba == mirufo::test::SoftwareScreen::shared().frame().rgba);
    }
    // One faint pixel is something to show.
    Sprite* something = Sprite::create(faintFile);
    root->addChild(something);
    mirufo::test::SoftwareScreen::shared().draw(root);
    EXPECT_FALSE(something->getTexture()->isClear());
    EXPECT_TRUE(something->getTexture()->device().held());
}

}  // namespace

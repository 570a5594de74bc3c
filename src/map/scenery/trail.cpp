/*
 * Builds a textured ribbon along a smooth curve. The parsed points become samples that carry their
 * distance along the curve, and EdgesAt looks up both edges at a given distance. BuildMesh can
 * therefore cut quads of equal length however unevenly the points are spread. The sprite's
 * proportions and the trail's width decide how often the picture repeats.
 */
#include "map/scenery/trail.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace brisolet {
namespace {

constexpr int kSamplesPerSpan = 16;
constexpr int kQuadsPerPicture = 6;

struct Sample {
    float Distance;  ///< along the curve
    Vec2 Point;
    Vec2 Heading;
};

bool ParsePoints(std::string_view text, std::vector<Vec2>& points) {
    const auto words = Words(text);
    points.clear();
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        const auto x = ParseNumber<float>(words[i]);
        const auto y = ParseNumber<float>(words[i + 1]);
        if (!x || !y) return false;
        points.emplace_back(*x, *y);
    }
    // An odd count leaves a number without its partner. Four points are the least that give one
    // span, as a span needs a neighbour on each side.
    return words.size() % 2 == 0 && points.size() >= 4;
}

/// Samples a Catmull-Rom spline.
std::vector<Sample> SampleCurve(const std::vector<Vec2>& points) {
    std::vector<Sample> samples;
    // Each round draws the span from b to c, while a and d only bend it. Six points give three
    // spans; fewer than four give no samples at all.
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i], c = points[i + 1], d = points[i + 2];
        const Vec2 linear = (c - a) / 2.0f;
        const Vec2 square = a - 2.5f * b + 2.0f * c - d / 2.0f;
        const Vec2 cubic = (d - a) / 2.0f + 1.5f * (b - c);
        // A later span skips step 0, which is the last sample of the span before. Repeating it
        // would put two samples at one distance, and EdgesAt divides by the difference.
        for (int step = samples.empty() ? 0 : 1; step <= kSamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSpan;
            const Vec2 point = b + t * (linear + t * (square + t * cubic));
            const float distance =
                samples.empty() ? 0 : samples.back().Distance + glm::distance(samples.back().Point, point);
            samples.push_back({distance, point, linear + t * (2.0f * square + 3.0f * t * cubic)});
        }
    }
    return samples;
}

/// The right and the left edge at that distance along the curve.
std::pair<Vec2, Vec2> EdgesAt(const std::vector<Sample>& samples, float distance, float width) {
    // The search leaves out the first sample, so `before` exists, and stops at the last one, so
    // `after` can be read even if rounding carries the distance past the end.
    const auto after =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::Distance);
    const auto before = after - 1;
    const float share = (distance - before->Distance) / (after->Distance - before->Distance);
    const Vec2 point = glm::mix(before->Point, after->Point, share);
    const Vec2 heading = glm::normalize(glm::mix(before->Heading, after->Heading, share));
    const Vec2 left = Vec2(-heading.y, heading.x) * (width / 2);
    return {point - left, point + left};
}

}  // namespace

void Trail::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("sprite", &Trail::mSpriteName, EReference::Sprite);
    schema.Field("width", &Trail::mWidth);
    schema.Add(
        {.Name = "through",
         .Parse = [](Component& trail,
                     std::string_view text) { return ParsePoints(text, static_cast<Trail&>(trail).mPoints); },
         .Copy = [](const Component& from, Component& to,
                    const CloneMap&) { static_cast<Trail&>(to).mPoints = static_cast<const Trail&>(from).mPoints; }});
}
REGISTER_COMPONENT(Trail);

void Trail::BuildMesh(Mesh& mesh) {
    const SpriteFrame* frame = Assets::FindSprite(mSpriteName);
    const auto samples = SampleCurve(mPoints);
    if (!frame || samples.empty()) return;

    // A whole number of pictures, so that the next trail carries the pattern on.
    const float length = samples.back().Distance;
    // For example, a 200 by 100 frame at width 1 covers 2 units. A length of 9.2 gives 4.6,
    // rounded to 5 pictures, or 30 quads, each picture squeezed to 1.84 units.
    const float pictures = std::max(std::round(length * frame->Size.y / (mWidth * frame->Size.x)), 1.0f);
    const int quads = static_cast<int>(pictures) * kQuadsPerPicture;
    const auto edgesAt = [&](int quad) { return EdgesAt(samples, length * float(quad) / float(quads), mWidth); };
    const Rect& uv = frame->Uv;
    const auto uAt = [&](int slice) { return glm::mix(uv.Min.x, uv.Max.x, float(slice) / kQuadsPerPicture); };

    mesh.Use(frame->Page);
    for (int quad = 0; quad < quads; ++quad) {
        const auto [rightFrom, leftFrom] = edgesAt(quad);
        const auto [rightTo, leftTo] = edgesAt(quad + 1);
        const float from = uAt(quad % kQuadsPerPicture);
        // The 1 is added after the remainder, so the sixth quad ends at the picture's right edge
        // instead of wrapping to its left.
        const float to = uAt(quad % kQuadsPerPicture + 1);
        mesh.Positions.insert(mesh.Positions.end(), {rightFrom, leftFrom, leftTo, rightTo});
        mesh.Uvs.insert(mesh.Uvs.end(), {{from, uv.Min.y}, {from, uv.Max.y}, {to, uv.Max.y}, {to, uv.Min.y}});
    }
    mesh.Colors.assign(mesh.Positions.size(), GetColor());
}

}  // namespace brisolet

/*
 * Reads SVG sheets and makes each symbol a sprite with a small document of its own. The sheets are
 * parsed and indexed in parallel; then one thread, in order, measures the symbols and collects the
 * parts that other sheets may refer to. Once that collection is complete, the symbols are cut out
 * in parallel, each by its own `Cutout`, which follows links and copies what they name. Parts are
 * light handles into the sheets, which have to stay in place throughout.
 */
#include "pack/art/sheets.h"

#include <map>
#include <optional>

#include "engine/core/strings.h"
#include "pack/system.h"
#include "pack/xml.h"

namespace brisolet::pack {
namespace {

// Pixels per design pixel: a symbol 100 wide becomes 200 pixels wide unless it has a data-scale.
constexpr float kDefaultScale = 2;

bool Is(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

struct Sheet;

/// An element that has an id.
struct Part {
    const Sheet* Owner = nullptr;
    // Belongs to the owner's `Document` and is valid only as long as that is.
    pugi::xml_node Node;

    Place Where() const;
};
using PartsById = std::map<std::string, Part, std::less<>>;

// Must not move once indexed, because its parts point back to it.
struct Sheet {
    const Source* File = nullptr;
    pugi::xml_document Document;
    PartsById Ids;
    std::vector<Part> Symbols;
    std::vector<pugi::xml_node> Styles;

    // Walks the tree in document order, which becomes the order of the symbols.
    void Index(pugi::xml_node node, Problems& problems) {
        const Part part{this, node};
        const std::string id = node.attribute("id").value();
        if (Is(node, "style")) Styles.push_back(node);
        // The first element keeps the id. A symbol that repeats one is reported and left out,
        // while one without an id is kept, for `Measure` to report.
        if (!id.empty() && !Ids.emplace(id, part).second) {
            problems.Error(part.Where(), "the id \"{}\" is already used on line {}", id, Ids[id].Where().Line);
        } else if (Is(node, "symbol")) {
            Symbols.push_back(part);
        }
        for (const pugi::xml_node child : node.children()) Index(child, problems);
    }
};

Place Part::Where() const {
    return Owner->File->AtOffset(Node.offset_debug());
}

/// Gathers a symbol and all that it refers to into one document. Ids are dealt afresh, so sheets can't clash.
class Cutout {
public:
    // Serves for a single symbol: the document, the new ids and the set of styled sheets build up
    // in it.
    Cutout(const PartsById& shared, Problems& problems) : mShared(shared), mProblems(problems) {}

    std::string Of(const Part& symbol) {
        pugi::xml_node svg = mDocument.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("viewBox") = symbol.Node.attribute("viewBox").value();
        // Lets the picture fill its pixel size exactly, even where rounding up has changed the
        // proportions a little.
        svg.append_attribute("preserveAspectRatio") = "none";
        // Has to exist before anything is copied, since styles and linked parts are put here.
        mDefs = svg.append_child("defs");
        Copy(symbol, WithLookOf(*symbol.Owner, svg), false);
        return XmlText(mDocument);
    }

private:
    /// A new group in which the sheet's own attributes and styles hold.
    pugi::xml_node WithLookOf(const Sheet& sheet, pugi::xml_node parent) {
        // The styles go in once per sheet, however many groups take its look.
        if (mStyled.insert(&sheet).second) {
            for (const pugi::xml_node style : sheet.Styles) Copy({&sheet, style}, mDefs, false);
        }
        pugi::xml_node group = parent.append_child("g");
        // What stands on the sheet's root, such as a fill, is inherited by the contents of the
        // group.
        CopyAttributes({&sheet, sheet.Document.document_element()}, group);
        return group;
    }

    pugi::xml_node Copy(const Part& part, pugi::xml_node parent, bool isFitted) {
        // A symbol isn't drawn by itself, so it becomes a plain group. A fitted one stays a
        // symbol, because its viewBox is needed to scale it to the width of the `use`.
        pugi::xml_node copy = parent.append_child(Is(part.Node, "symbol") && !isFitted ? "g" : part.Node.name());
        CopyAttributes(part, copy);
        for (const pugi::xml_node child : part.Node.children()) {
            if (child.type() == pugi::node_element) {
                Copy({part.Owner, child}, copy, false);
            } else {
                // Text, such as the rules of a style, can hold links too.
                copy.append_child(pugi::node_pcdata).set_value(WithUrlsRelinked(child.value(), part).c_str());
            }
        }
        return copy;
    }

    void CopyAttributes(const Part& part, pugi::xml_node copy) {
        for (const pugi::xml_attribute attribute : part.Node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                // The new document doesn't declare the xlink prefix, so both spellings become
                // plain href.
                copy.append_attribute("href") = Relink(attribute.value(), part).c_str();
            } else if (name != "id" && name.find(':') == name.npos && name != "xmlns") {
                // Ids are left out, as `Relink` deals new ones, and so are names with a prefix,
                // which would be undeclared here.
                copy.append_attribute(attribute.name()) = WithUrlsRelinked(attribute.value(), part).c_str();
            }
        }
    }

    std::string WithUrlsRelinked(std::string text, const Part& user) {
        constexpr std::string_view kOpening = "url(";
        for (size_t at = 0; (at = text.find(kOpening, at)) != text.npos;) {
            at += kOpening.size();
            std::string link = text.substr(at, text.find(')', at) - at);
            // Measured before the quotes go, since the replacement must cover them: in url('#sky')
            // it is 6, and the result may be url(#p0).
            const size_t length = link.size();
            std::erase_if(link, [](char c) { return c == '"' || c == '\''; });
            text.replace(at, length, Relink(Trim(link), user));
        }
        return text;
    }

    const Part* Lookup(std::string_view link, const Part& user) const {
        if (!link.starts_with('#')) {
            mProblems.Error(user.Where(), "\"{}\" should be # and an id: a sheet can't refer to files", link);
            return nullptr;
        }
        const std::string_view id = link.substr(1);
        // The sheet's own ids come first, so they hide shared ones of the same name.
        for (const PartsById* parts : {&user.Owner->Ids, &mShared}) {
            if (const auto found = parts->find(id); found != parts->end()) return &found->second;
        }
        const std::string hint = Suggestion(id, user.Owner->Ids);
        mProblems.Error(user.Where(), "nothing has the id \"{}\"{}", id, hint.empty() ? Suggestion(id, mShared) : hint);
        return nullptr;
    }

    /// Brings what the link names into the document, and gives its link there.
    std::string Relink(std::string_view link, const Part& user) {
        const Part* part = Lookup(link, user);
        // `Lookup` has reported it; the placeholder lets the copying go on and find further
        // problems.
        if (!part) return "#";
        // Holds the parts being copied at this moment. Meeting one again means a circle, as when a
        // uses b and b uses a, which would otherwise recurse without end.
        if (!mUnfinished.insert(part->Node).second) {
            mProblems.Error(user.Where(), "\"{}\" refers to itself", link);
            return "#";
        }
        const bool isFitted = Is(user.Node, "use") && user.Node.attribute("width");
        // Keyed by the fitting too, as a symbol may be needed both as a group and as a symbol. The
        // entry is made before the copy, so nested links get later numbers; they don't invalidate
        // it, because map iterators survive insertions.
        const auto [entry, isNew] = mIds.try_emplace({part->Node, isFitted}, fmt::format("p{}", mIds.size()));
        if (isNew) {
            // A symbol from another sheet is wrapped in a group with that sheet's look. A fitted
            // one can't be, since a `use` applies its width only when it points at the symbol
            // itself.
            const bool isForeign = Is(part->Node, "symbol") && part->Owner != user.Owner && !isFitted;
            const pugi::xml_node parent = isForeign ? WithLookOf(*part->Owner, mDefs) : mDefs;
            const pugi::xml_node copy = Copy(*part, parent, isFitted);
            // A wrapped symbol is linked by its wrapper, so that the look comes along.
            pugi::xml_node(isForeign ? parent : copy).append_attribute("id") = entry->second.c_str();
        }
        // Finished parts may be linked again without counting as a circle.
        mUnfinished.erase(part->Node);
        return '#' + entry->second;
    }

    const PartsById& mShared;
    Problems& mProblems;
    pugi::xml_document mDocument;
    pugi::xml_node mDefs;
    std::map<std::pair<pugi::xml_node, bool>, std::string> mIds;
    std::set<pugi::xml_node> mUnfinished;
    std::set<const Sheet*> mStyled;
};

/// Four numbers, or one for all four.
std::optional<Vec4> ReadFour(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != 4) return std::nullopt;
    Vec4 numbers;
    for (int i = 0; i < 4; ++i) {
        // A single word serves all four: "3" gives 3 3 3 3.
        const auto number = ParseNumber<float>(words[i % words.size()]);
        if (!number || !std::isfinite(*number)) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

bool Fits(Vec4 border, Vec2 size) {
    // The comparison with `abs` refuses negative borders. Left 60 and right 40 just fit a width of
    // 100.
    return border == glm::abs(border) && border.x + border.z <= size.x && border.y + border.w <= size.y;
}

std::optional<SpriteArt> Measure(const Part& symbol, Problems& problems) {
    const auto fail = [&](std::string_view text) {
        problems.Error(symbol.Where(), "{}", text);
        return std::nullopt;
    };
    const std::string name = symbol.Node.attribute("id").value();
    if (name.empty()) return fail("a symbol needs an id, which names the sprite");
    const auto box = ReadFour(symbol.Node.attribute("viewBox").value());
    if (!box || box->z <= 0 || box->w <= 0) return fail("a symbol needs viewBox=\"left top width height\"");
    const Vec2 size(box->z, box->w);
    const auto border = ReadFour(symbol.Node.attribute("data-border").as_string("0"));
    if (!border || !Fits(*border, size)) return fail("data-border is \"left bottom right top\", within the viewBox");
    const float scale = symbol.Node.attribute("data-scale").as_float(kDefaultScale);
    // Written this way round, it refuses NaN as well.
    if (!(scale > 0)) return fail("data-scale is a number above 0");

    // A viewBox that starts at 0 0 puts the pivot in the middle. Otherwise it is the drawing's own
    // origin, with y counted from the bottom: "-50 -80 100 80" gives 0.5 and 1 - 80 / 80 = 0, the
    // middle of the lower edge.
    const Vec2 pivot = box->x == 0 && box->y == 0 ? Vec2(0.5f) : Vec2(-box->x / size.x, 1 + box->y / size.y);
    const std::string& sheet = symbol.Owner->File->Name();
    const size_t slash = sheet.find('/');
    return SpriteArt{.Frame = {.Name = name, .Size = size, .Border = *border, .Pivot = pivot},
                     .Where = symbol.Where(),
                     .Group = slash == sheet.npos ? "" : sheet.substr(0, slash),
                     .Scale = scale};
}

}  // namespace

std::vector<SpriteArt> ReadSprites(const std::vector<Source>& sources, Problems& problems) {
    // Given its full size at once, because the parts point to its elements.
    std::vector<Sheet> sheets(sources.size());
    InParallel(sheets.size(), [&](size_t i) {
        sheets[i].File = &sources[i];
        // A sheet that can't be parsed isn't indexed, and so adds no sprites.
        if (ParseXml(sources[i], sheets[i].Document, problems)) sheets[i].Index(sheets[i].Document, problems);
    });

    PartsById shared;
    std::vector<Part> symbols;
    std::vector<SpriteArt> sprites;
    for (const Sheet& sheet : sheets) {
        if (sheet.File->Name() == "palette") {
            // Overwrites, while sprites are added with `emplace`: a palette id wins over a
            // sprite's name wherever the palette comes in the order.
            for (const auto& [id, part] : sheet.Ids) shared[id] = part;
        }
        for (const Part& symbol : sheet.Symbols) {
            auto sprite = Measure(symbol, problems);
            if (!sprite) continue;
            shared.emplace(sprite->Frame.Name, symbol);
            // Kept in step with `sprites`, so that one index serves both below.
            symbols.push_back(symbol);
            sprites.push_back(std::move(*sprite));
        }
    }
    // Has to wait until `shared` is complete, as a link may lead to a later sheet. From here on
    // the threads only read it, and each writes to its own sprite.
    InParallel(sprites.size(), [&](size_t i) { sprites[i].Svg = Cutout(shared, problems).Of(symbols[i]); });
    return sprites;
}

}  // namespace brisolet::pack

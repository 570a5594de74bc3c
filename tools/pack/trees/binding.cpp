/*
 * Makes a finished element out of a piece and the arguments of one instance. Bind collects a value
 * for each parameter, and a Binder then copies the piece, filling in each $name on the way.
 * Conditions drop children, and an Each is replaced by copies of its children, made by a new
 * Binder that also knows the item's names. The piece itself isn't changed, so it can be bound
 * again.
 */
#include "pack/trees/binding.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"

namespace brisolet::pack {
namespace {

constexpr std::string_view kParameterPrefix = "param.";
constexpr int kMostRepeats = 1000;

using Attribute = Element::Attribute;
using Values = std::map<std::string, Attribute, std::less<>>;

bool IsNameLetter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// Takes `name` or `{name}` off the front of the text. Nothing is taken in "$4.99".
std::string_view TakeName(std::string_view& text) {
    const bool isBraced = text.starts_with('{') && text.find('}') != text.npos;
    // A name can't start with a digit unless it is in braces, which keeps prices as they are.
    if (!isBraced && (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))) return {};
    const std::string_view name = isBraced
                                      ? text.substr(1, text.find('}') - 1)
                                      : std::string_view(text.begin(), std::ranges::find_if_not(text, IsNameLetter));
    // From "{size}px" this takes "size" and both braces, leaving "px".
    text.remove_prefix(name.size() + (isBraced ? 2 : 0));
    return name;
}

/// The words of the text, with "1..3" counted out.
std::vector<std::string> ItemsOf(std::string_view text) {
    std::vector<std::string> items;
    for (const std::string_view word : Words(text)) {
        const size_t dots = word.find("..");
        const auto first = ParseNumber<long>(word.substr(0, dots));
        const auto last = dots != word.npos ? ParseNumber(word.substr(dots + 2)) : std::nullopt;
        // A plain word has no `last` and is kept as it is. So is a range too long to count out:
        // "1..1001" still gives 1001 items, but "1..1002" stays one word.
        if (!first || !last || *first < *last - long(kMostRepeats)) {
            items.emplace_back(word);
            continue;
        }
        // A range that runs backward, like "3..1", gives no items.
        for (long i = *first; i <= *last; ++i) items.push_back(std::to_string(i));
    }
    return items;
}

bool IsTrue(const std::optional<Attribute>& condition) {
    // Only a missing value, an empty one and "false" count as false, so "0" is true.
    return condition && !condition->Value.empty() && condition->Value != "false";
}

class Binder {
public:
    Binder(Values values, Problems& problems) : mValues(std::move(values)), mProblems(problems) {}

    Element WithAttributes(const Element& source) const {
        Element bound{source.Tag, source.Where};
        for (const Attribute& attribute : source.Attributes) {
            Attribute filled = Fill(attribute);
            // An attribute that becomes empty through its arguments is left out, as if never
            // written. One that was written empty stays.
            if (!filled.Value.empty() || attribute.Value.empty()) bound.Attributes.push_back(std::move(filled));
        }
        return bound;
    }

    void AddChildren(const Element& source, Element& parent) const {
        for (const Element& child : source.Children) {
            Element bound = WithAttributes(child);
            // The source is asked whether there is an "if", because WithAttributes drops one that
            // was filled with nothing. Asking the bound copy would take that for no condition and
            // keep the child.
            if ((child.Find("if") && !IsTrue(bound.Take("if"))) || IsTrue(bound.Take("unless"))) continue;
            if (child.Tag == "Each") {
                // Repeat gets the unbound child, since its children must be filled anew for each
                // item. The Each itself doesn't appear in the result.
                Repeat(child, parent);
            } else {
                AddChildren(child, bound);
                parent.Children.push_back(std::move(bound));
            }
        }
    }

private:
    /// A value that comes from an argument counts as written where the argument was.
    Attribute Fill(const Attribute& attribute) const {
        Attribute filled{attribute.Name, "", attribute.Where};
        std::string_view rest = attribute.Value;
        // Only the written text is searched; a "$" inside an inserted value stays as it is.
        for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
            filled.Value += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            const std::string_view name = TakeName(rest);
            if (name.empty()) {
                filled.Value += '$';
                // The comparison counts as 1 or 0, so "$$" becomes a single "$", while "$4.99"
                // loses nothing.
                rest.remove_prefix(rest.starts_with('$'));
            } else if (const auto found = mValues.find(name); found != mValues.end()) {
                filled.Value += found->second.Value;
                // With several arguments in one value, the place of the last one stands.
                filled.Where = found->second.Where;
            } else {
                mProblems.Error(attribute.Where, "${0} needs a param.{0} on the piece{1}", name,
                                Suggestion(name, mValues));
            }
        }
        filled.Value += rest;
        return filled;
    }

    void Repeat(const Element& each, Element& parent) const {
        const Attribute* items = each.Find("of");
        const Attribute* as = each.Find("as");
        if (!items || !as) return mProblems.Error(each.Where, R"(<Each> needs of="1 2 3" and as="name")");
        const auto names = Split(as->Value, ':');
        // With as="id:name", the items "1:tea 2:milk" give two rounds: id 1 with name tea, then id
        // 2 with name milk.
        for (const std::string& item : ItemsOf(Fill(*items).Value)) {
            const auto parts = Split(item, ':');
            if (parts.size() != names.size())
                return mProblems.Error(each.Where, "\"{}\" doesn't match \"{}\"", item, as->Value);
            // Each round starts from a fresh copy, so an item's names hide outer ones of the same
            // name only within this Each, and nested ones see them too.
            Values values = mValues;
            for (size_t i = 0; i < names.size(); ++i)
                values[std::string(names[i])] = {"", std::string(parts[i]), each.Where};
            Binder(std::move(values), mProblems).AddChildren(each, parent);
        }
    }

    Values mValues;
    Problems& mProblems;
};

bool IsParameter(const Attribute& attribute) {
    return attribute.Name.starts_with(kParameterPrefix);
}

}  // namespace

Element Bind(const Element& piece, Element& instance, Problems& problems) {
    Values values;
    for (const Attribute& attribute : piece.Attributes) {
        if (!IsParameter(attribute)) continue;
        const std::string name = attribute.Name.substr(kParameterPrefix.size());
        // The instance's argument comes before the default on the piece: with param.size="10" on
        // the piece and size="12" on the instance, $size is 12.
        values[name] = instance.Take(name).value_or(attribute);
    }
    const Binder binder(std::move(values), problems);
    Element bound = binder.WithAttributes(piece);
    // The parameters are declarations for this function, so they don't belong in the result.
    std::erase_if(bound.Attributes, IsParameter);
    binder.AddChildren(piece, bound);
    return bound;
}

}  // namespace brisolet::pack

/*
 * Reads XML once into a tree of nodes, then makes object trees from those nodes as often as asked.
 * The constructor runs Reader, which fills the nodes, the problems and the references. Reader
 * tries plain values on scratch components, and links on a trial tree made by Builder. Instantiate
 * and InstantiateAsScene use Builder too, in a fixed order: build all objects asleep, connect the
 * links, then refresh the active state.
 */
#include "engine/scene/prefab.h"

#include <pugixml.hpp>

namespace brisolet {

// What one element says, apart from any live object. Layer and Sorting stay empty unless the
// element sets them, which is how Builder knows to take the parent's layer.
struct Prefab::Node {
    struct Value {
        // Points into the schema of a component type, which is a static that doesn't change once
        // it is described.
        const Schema::Entry* Field;
        std::string Text;
    };
    struct Part {
        const ComponentType* Type;
        // Kept so that a link found broken after reading can still be reported at its element.
        size_t Offset;
        std::vector<Value> Values;
    };

    std::string Name;
    bool Active = true;
    Vec3 Position{0};
    Vec3 Scale{1};
    float Angle = 0;
    float Opacity = 1;
    int Depth = 0;
    std::optional<ELayer> Layer;
    std::optional<SortingLayer> Sorting;
    std::vector<Part> Parts;
    std::vector<Node> Children;
};

/// Turns the text into nodes, and checks them.
class Prefab::Reader {
public:
    explicit Reader(Prefab& prefab) : mPrefab(prefab) {}

    void Read(std::string_view xml) {
        pugi::xml_document document;
        const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        // Nothing of a malformed text is used: the root stays a default node, and the parser's
        // message is the only problem noted.
        if (!parsed) return Complain(parsed.offset, parsed.description());
        ReadObject(document.document_element(), *mPrefab.mRoot);
        // Last, because a link may point to an object that comes later in the text.
        CheckLinks();
    }

private:
    static constexpr std::string_view kExtraComponent = "With.";

    void Complain(size_t offset, std::string text) { mPrefab.mProblems.push_back({offset, std::move(text)}); }

    // Fills the node from the element, then goes down into the child elements. Under an unknown
    // tag the attributes are skipped, as there is no part to read them into, but the children are
    // still read so that their problems are noted too.
    void ReadObject(pugi::xml_node element, Node& node) {
        const std::string_view tag = element.name();
        node.Name = tag;
        const bool isPlain = tag == "Object" || tag == "Scene";
        if (isPlain || AddPart(element, tag, node)) {
            for (const auto attribute : element.attributes()) {
                // The component's own field wins over an object attribute of the same name: "x"
                // moves the object only if the component has no field called "x".
                if (!isPlain && ReadField(attribute, node.Parts.back())) continue;
                ReadObjectAttribute(element, attribute, node);
            }
        }
        for (const auto child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()).starts_with(kExtraComponent)) {
                ReadExtraComponent(child, node);
            } else {
                // The reference stays good during the recursion, which adds only to the new node's
                // own children and not to this list.
                ReadObject(child, node.Children.emplace_back());
            }
        }
    }

    void ReadExtraComponent(pugi::xml_node element, Node& node) {
        if (!AddPart(element, element.name() + kExtraComponent.size(), node)) return;
        for (const auto attribute : element.attributes()) {
            if (!ReadField(attribute, node.Parts.back())) ComplainOfName(element, attribute);
        }
        // Text inside the element counts as a child here, while comments and bare whitespace are
        // already dropped by the parser's default options.
        if (element.first_child()) Complain(element.offset_debug(), "a component can't have children");
    }

    // Adds a part only when the type is known, so after a true answer the callers can take
    // Parts.back() as the new part.
    bool AddPart(pugi::xml_node element, std::string_view typeName, Node& node) {
        const size_t offset = element.offset_debug();
        const ComponentType* type = ComponentType::Named(typeName);
        if (!type) Complain(offset, fmt::format("unknown component \"{}\"", typeName));
        if (type) node.Parts.push_back({type, offset, {}});
        return type != nullptr;
    }

    /// False when the component has no such field.
    bool ReadField(pugi::xml_attribute attribute, Node::Part& part) {
        const Schema::Entry* field = part.Type->Fields().Find(attribute.name());
        if (!field) return false;
        const std::string_view text = attribute.value();
        // Parsing into the scratch component only shows whether the text can be read. The text
        // itself is stored, and Build parses it again for each copy. A link isn't tried here,
        // because its target may not have been read yet.
        if (!field->IsLink && !field->Parse(Scratch(*part.Type), text)) {
            ComplainOfValue(part.Offset, attribute);
        } else if (!field->IsLink || !text.empty()) {
            // An empty link isn't stored, so the member stays as the component made it and no
            // problem is noted.
            part.Values.push_back({field, std::string(text)});
        }
        if (field->Reference != EReference::None && !text.empty()) {
            mPrefab.mReferences.push_back({part.Offset, field->Reference, std::string(text)});
        }
        return true;
    }

    // The lambda has three answers: true for a value that was read, false for an unreadable one,
    // and none for an unknown name. The two failures get different messages.
    void ReadObjectAttribute(pugi::xml_node element, pugi::xml_attribute attribute, Node& node) {
        const auto wasRead = [&]() -> std::optional<bool> {
            const std::string_view name = attribute.name();
            const std::string_view text = attribute.value();
            if (name == "name") return ParseValue(text, node.Name);
            if (name == "active") return ParseValue(text, node.Active);
            if (name == "x") return ParseValue(text, node.Position.x);
            if (name == "y") return ParseValue(text, node.Position.y);
            if (name == "z") return ParseValue(text, node.Position.z);
            // One number sets only x and y, so "2" gives a scale of 2, 2, 1.
            if (name == "scale") return ParseValue(text, node.Scale);
            if (name == "rotation") return ParseValue(text, node.Angle);
            if (name == "opacity") return ParseValue(text, node.Opacity);
            if (name == "depth") return ParseValue(text, node.Depth);
            // An unknown name leaves Layer empty, so besides the noted problem the object ends up
            // on its parent's layer.
            if (name == "layer") return (node.Layer = LayerNamed(text)).has_value();
            if (name == "sorting") return (node.Sorting = SortingLayer::Named(text)).has_value();
            return std::nullopt;
        }();
        if (!wasRead) return ComplainOfName(element, attribute);
        if (!*wasRead) ComplainOfValue(element.offset_debug(), attribute);
    }

    void ComplainOfName(pugi::xml_node element, pugi::xml_attribute attribute) {
        Complain(element.offset_debug(), fmt::format("{} has no attribute \"{}\"", element.name(), attribute.name()));
    }

    void ComplainOfValue(size_t offset, pugi::xml_attribute attribute) {
        Complain(offset, fmt::format("\"{}\" is no value for \"{}\"", attribute.value(), attribute.name()));
    }

    // One instance of each type, made on first use and kept while reading. It is attached to no
    // object, so links, which search from their object, must not be parsed into it.
    Component& Scratch(const ComponentType& type) {
        auto& component = mScratch[&type];
        if (!component) component = type.Make();
        return *component;
    }

    void CheckLinks();
    // Lets CheckLinks skip the trial build when no node below holds a link value.
    static bool HasLinks(const Node& node) {
        const auto links = [](const Node::Part& part) {
            return std::ranges::any_of(part.Values, [](const Node::Value& value) { return value.Field->IsLink; });
        };
        return std::ranges::any_of(node.Parts, links) || std::ranges::any_of(node.Children, HasLinks);
    }

    Prefab& mPrefab;
    std::unordered_map<const ComponentType*, std::unique_ptr<Component>> mScratch;
};

/// Makes objects from nodes. They stay asleep, so no hook runs before the whole tree stands.
class Prefab::Builder {
public:
    // Builds the node and then, depth first, everything below it. A parent is finished before its
    // children, so parent.mLayer is already settled when a child without its own layer takes it
    // over. Links are only noted here, since their paths may lead to objects that aren't built
    // yet.
    Object& Build(const Node& node, Object& parent) {
        Object& object = parent.AddSleepingChild(node.Name);
        object.mActiveSelf = node.Active;
        object.mPosition = node.Position;
        object.mScale = node.Scale;
        if (node.Angle != 0) object.mRotation = RotationZ(node.Angle);
        object.mOpacity = node.Opacity;
        object.mDepth = node.Depth;
        object.mLayer = node.Layer.value_or(parent.mLayer);
        object.mSortingLayer = node.Sorting;
        for (const auto& part : node.Parts) {
            Component& component = object.Attach(*part.Type);
            for (const auto& value : part.Values) {
                if (value.Field->IsLink) {
                    mLinks.push_back({&component, &value, part.Offset});
                } else {
                    value.Field->Parse(component, value.Text);
                }
            }
        }
        for (const auto& child : node.Children) Build(child, object);
        return object;
    }

    /// Answers the links that lead nowhere.
    std::vector<Problem> ConnectLinks() const {
        std::vector<Problem> problems;
        for (const auto& [component, value, offset] : mLinks) {
            // Parsing a link searches for the path from its component and stores the result, so
            // one that fails leaves an empty handle behind.
            if (value->Field->Parse(*component, value->Text)) continue;
            problems.push_back(
                {offset, fmt::format("\"{}\" finds nothing at \"{}\"", value->Field->Name, value->Text)});
        }
        return problems;
    }

private:
    // Points into the new objects and the prefab's nodes, so a Builder must not outlive either.
    struct Link {
        Component* From;
        const Node::Value* Value;
        size_t Offset;
    };

    std::vector<Link> mLinks;
};

void Prefab::Reader::CheckLinks() {
    if (!HasLinks(*mPrefab.mRoot)) return;
    // The trial tree hangs from a local holder instead of the scene's root, and RefreshActive
    // isn't called on it.
    Object holder("");
    Builder builder;
    builder.Build(*mPrefab.mRoot, holder);
    for (auto& problem : builder.ConnectLinks()) mPrefab.mProblems.push_back(std::move(problem));
}

Prefab::Prefab(std::string_view xml) : mRoot(std::make_unique<Node>()) {
    Reader(*this).Read(xml);
}

// Defined here, where Node is complete, because the unique_ptr to it can't delete an incomplete
// type.
Prefab::Prefab(Prefab&&) noexcept = default;

Prefab::~Prefab() = default;

Object& Prefab::Instantiate(Object* parent) const {
    Builder builder;
    Object& object = builder.Build(*mRoot, parent ? *parent : Object::Root());
    // The answer is dropped, as CheckLinks has already noted the broken links when the prefab was
    // read.
    builder.ConnectLinks();
    // Waking comes after the links, so that hooks find them set.
    object.RefreshActive();
    return object;
}

void Prefab::InstantiateAsScene() const {
    // Links between top-level objects go through a common parent, which the scene itself doesn't keep.
    Object holder("");
    Builder builder;
    // A copy of the list, because Detach below takes the objects out of the original.
    const auto objects = builder.Build(*mRoot, holder).Children();
    builder.ConnectLinks();
    Object& root = Object::Root();
    for (Object* object : objects) {
        root.mChildren.push_back(object->Detach());
        object->mParent = &root;
    }
    // A separate loop, so that no object wakes before all its siblings are under the scene's root.
    for (Object* object : objects) object->RefreshActive();
}

}  // namespace brisolet

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text of a saved file as one flat list of values, each followed by the values within it.
class SaveDocument {
public:
    enum class Kind : uint8_t { Null, False, True, Number, String, Array, Object };

    struct Node {
        Kind kind;
        bool hasReservedKey;

        // How many values lie directly within this one, and how many nodes it takes with all of them.
        uint32_t count;
        uint32_t extent;

        // The key under which an object holds it, and the text of a number or string.
        uint32_t keyBegin, keyLength;
        uint32_t textBegin, textLength;

        const Node* First() const { return this + 1; }
        const Node* Next() const { return this + extent; }
    };

    // Throws when the text is not in the form.
    explicit SaveDocument(std::string text);

    const Node& Root() const { return nodes.front(); }
    std::string_view KeyOf(const Node& node) const { return {text.data() + node.keyBegin, node.keyLength}; }
    std::string_view TextOf(const Node& node) const { return {text.data() + node.textBegin, node.textLength}; }

    // Null when the node is no object or lacks the member.
    const Node* Member(const Node& object, std::string_view key) const;

private:
    class Parser;

    std::string text;
    std::vector<Node> nodes;
};

} // namespace engine

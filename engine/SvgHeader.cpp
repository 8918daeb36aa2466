/*
 * Reads the size of an SVG picture from its first <svg> start tag by plain text search, without
 * parsing the XML. DeclaredSize cuts out the tag, Attribute finds the quoted values in it, and
 * Numbers turns them into floats. The result is checked against the limits last, and each refusal
 * passes through one lambda that stores the reason when the caller asked for it.
 */
#include "engine/SvgHeader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The value of the attribute in the start tag, or nothing when it is absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Finds each place where the name occurs and takes the first that stands as a whole attribute.
    // Looking for "width" in stroke-width="2" fails on the '-' before it, and the search goes on
    // behind that match.
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // A whole attribute name: white space before it, '=' (after optional spaces) behind it.
        bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (starts && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
                ++p;
            // A value without quotes, or with no closing quote, gives an empty view and not
            // nullopt: the attribute is there but unusable. Numbers then yields an empty list,
            // which fails the caller's count.
            if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::string_view{};
            char quote = tag[p];
            std::size_t end = tag.find(quote, p + 1);
            if (end == std::string_view::npos) return std::string_view{};
            return tag.substr(p + 1, end - p - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

// The numbers of a list separated by spaces or commas; nothing when one is no number.
std::optional<std::vector<float>> Numbers(std::string_view text, bool allow_px) {
    std::vector<float> out;
    std::size_t p = 0;
    while (p < text.size()) {
        char c = text[p];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++p;
            continue;
        }
        float value = 0;
        // from_chars does not depend on the locale, so '.' is the decimal point everywhere. It
        // stops behind the number: "12px" leaves "px", which is skipped when allowed, while "100%"
        // leaves '%', which fails on the next round.
        auto [next, ec] = std::from_chars(text.data() + p, text.data() + text.size(), value);
        if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
        p = static_cast<std::size_t>(next - text.data());
        if (allow_px && text.substr(p, 2) == "px") p += 2;
        out.push_back(value);
    }
    return out;
}

}  // namespace

std::optional<Vec2> SvgHeader::DeclaredSize(std::string_view text, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<Vec2> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes)
        return refuse("the file holds " + std::to_string(text.size()) + " bytes, more than " +
                      std::to_string(kMaxBytes));
    std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return refuse("it has no <svg> element");
    std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return refuse("its <svg> tag is not closed");
    std::string_view tag = text.substr(open + 4, close - open - 4);

    Vec2 size{0, 0};
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    // Both attributes must be present for them to count; with just one of them the viewBox
    // decides.
    if (w && h) {
        auto wn = Numbers(*w, true), hn = Numbers(*h, true);
        if (!wn || !hn || wn->size() != 1 || hn->size() != 1)
            return refuse("width and height must be numbers of pixels");
        size = {wn->front(), hn->front()};
    } else if (auto box = Attribute(tag, "viewBox")) {
        auto n = Numbers(*box, false);
        if (!n || n->size() != 4) return refuse("its viewBox is not four numbers");
        // The first two numbers are the origin and play no part in the size: "0 0 24 48" gives 24
        // x 48.
        size = {(*n)[2], (*n)[3]};
    } else {
        return refuse("it declares no size (width and height, or a viewBox)");
    }
    if (!(size.x > 0 && size.y > 0)) return refuse("its declared size is not above 0");
    if (size.x > kMaxSide || size.y > kMaxSide)
        return refuse("its declared size " + std::to_string(std::lround(size.x)) + " x " +
                      std::to_string(std::lround(size.y)) + " is larger than " +
                      std::to_string(static_cast<int>(kMaxSide)) + " on a side");
    return size;
}

}  // namespace engine

// Reads the attributes of an SVG file's root element straight from its text. librsvg renders
// the drawing but does not hand out custom attributes such as data-pivot, so the compiler
// reads them itself. Only the prolog (XML declaration, comments, doctype, processing
// instructions) and the root start tag are read; the rest of the file is librsvg's business.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tools::atlas {

struct Pivot {
    double x = 0.5;  // fraction of the width, from the left
    double y = 0.5;  // fraction of the height, from the bottom
};

class SvgRoot final {
public:
    // Throws std::invalid_argument with a reason when there is no well-formed <svg> start tag.
    static SvgRoot Parse(std::string_view text);

    const std::string& elementName() const { return elementName_; }
    // Attribute values with entity and character references already decoded.
    std::optional<std::string> Attribute(const std::string& name) const;
    // The viewBox centre unless data-pivot says otherwise; throws std::invalid_argument when
    // data-pivot is present but is not two finite numbers.
    Pivot pivot() const;

private:
    std::string elementName_;
    std::map<std::string, std::string> attributes_;
};

// "px py" (whitespace and/or one comma between them) as fractions; nullopt when malformed.
std::optional<Pivot> ParsePivot(std::string_view text);

}  // namespace tools::atlas

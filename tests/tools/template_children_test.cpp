// Reads the sources: every child that a window's controller binds by name must be in its template, or in a part that
// the template uses, before the window is ever opened.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

/// The block that opens at the first '{' from `from`, braces included.
std::string block_at(const std::string& text, std::size_t from) {
    // With `a { b { c } } d` the block is `{ b { c } }`: the depth goes 1, 2, 1 and reaches 0 at
    // the second closing brace. Without an opening brace the result is empty; a block still open
    // at the end of the text gives the rest of it.
    const std::size_t open = text.find('{', from);
    if (open == std::string::npos)
        return {};
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        if (depth == 0)
            return text.substr(open, at - open + 1);
    }
    return text.substr(open);
}

/// The names that a template gives its items, with those of the parts that it uses, found as the engine finds
/// them: beside it, in a folder that it imports, or in the kit. A name built as `"m_tile_" + index` counts as
/// "m_tile_" followed by a number.
class template_names {
public:
    explicit template_names(fs::path templates) : m_templates(std::move(templates)) {}

    // The two sets are new for each call, so a part that two templates share is read again for the
    // second. `m_passing_names` belongs to the object and keeps growing from call to call.
    std::set<std::string> of(const fs::path& file) {
        std::set<std::string> names;
        std::set<fs::path> seen;
        collect(file, names, seen);
        return names;
    }

    static bool has(const std::set<std::string>& names, const std::string& name) {
        if (names.contains(name))
            return true;
        // With `m_row_#` known, `m_row_3` passes: the part before the mark fits, and what follows
        // is a digit. `m_row_` fails because the name must be longer than that part, and `m_row_x`
        // because of its letter.
        return std::ranges::any_of(names, [&](const std::string& known) {
            return known.ends_with('#') && name.starts_with(known.substr(0, known.size() - 1)) &&
                   name.size() > known.size() - 1 &&
                   std::all_of(name.begin() + static_cast<std::ptrdiff_t>(known.size()) - 1, name.end(), ::isdigit);
        });
    }

private:
    /// Also keeps the properties of parts that pass a name on to an item of theirs, as `name: "m_user_id"`.
    void collect(const fs::path& file, std::set<std::string>& names, std::set<fs::path>& seen) {
        // Parts may use one another or be used twice; a file in `seen` is not read again, which
        // ends such circles. That needs one spelling of a path per file, hence the canonical paths
        // that callers pass.
        if (!seen.insert(file).second)
            return;
        const std::string text = read(file);
        // The second group matches a plus sign after the closing quote, so `"m_row_" + index` is
        // stored as `m_row_#`, the form that `has` looks for.
        static const std::regex named(R"re(objectName:\s*"([^"]+)"(\s*\+)?)re");
        for (std::sregex_iterator found(text.begin(), text.end(), named), end; found != end; ++found)
            names.insert((*found)[1].str() + ((*found)[2].matched ? "#" : ""));
        // Two forms count: `property alias name: toggle.objectName` records `name`, and
        // `objectName: title` records `title`. A quoted name does not fit the second form, which
        // must begin with a lowercase letter.
        static const std::regex passed_on(
            R"(property alias (\w+):\s*\w+\.objectName|objectName:\s*([a-z]\w*)\s*[;\n}])");
        for (std::sregex_iterator found(text.begin(), text.end(), passed_on), end; found != end; ++found)
            m_passing_names.insert((*found)[(*found)[1].matched ? 1 : 2]);
        // A part is read from each of these folders that has it, so their order hides no file.
        // `import Kit` has no quotes and adds no folder; the kit is in the list from the start.
        std::vector<fs::path> folders{file.parent_path(), m_templates / "ui/Kit"};
        static const std::regex imported(R"re(import\s+"([^"]+)")re");
        for (std::sregex_iterator found(text.begin(), text.end(), imported), end; found != end; ++found)
            folders.push_back(file.parent_path() / (*found)[1].str());
        static const std::regex used(R"(\b([A-Z]\w*)\s*\{)");
        for (std::sregex_iterator found(text.begin(), text.end(), used), end; found != end; ++found)
            for (const fs::path& folder : folders)
                if (const fs::path part = folder / ((*found)[1].str() + ".qml"); fs::exists(part))
                    collect(fs::canonical(part), names, seen);
        // This comes after the parts have been read, because reading them fills `m_passing_names`.
        // For `Switch { name: "m_sound" }`, Switch.qml must have recorded `name` before `m_sound`
        // can count as an item's name.
        static const std::regex given(R"re(\b(\w+):\s*"([^"]+)")re");
        for (std::sregex_iterator found(text.begin(), text.end(), given), end; found != end; ++found)
            if (m_passing_names.contains((*found)[1]))
                names.insert((*found)[2]);
    }

    fs::path m_templates;
    std::set<std::string> m_passing_names;
};

struct controller {
    std::string name;
    std::string template_path;
    // The whole include line, such as `#include "confirm.h"`, by which the sources that may define
    // the class are recognised.
    std::string header;
    std::string code;
};

/// Each class that names its own template, with its declaration and the bodies of its member functions.
std::vector<controller> controllers(const fs::path& sources) {
    std::vector<controller> found;
    std::vector<std::string> definitions;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".cpp")
            definitions.push_back(read(entry.path()));
        if (entry.path().extension() != ".h")
            continue;
        const std::string header = read(entry.path());
        const std::string included = "#include \"" + fs::relative(entry.path(), sources).string() + '"';
        static const std::regex owned(R"re(c_template = "([^"]+)")re");
        for (std::sregex_iterator at(header.begin(), header.end(), owned), end; at != end; ++at) {
            static const std::regex declared(R"(\b(?:class|struct)\s+(\w+)[^;{]*\{)");
            std::smatch last;
            // The class that owns the template is the last one opened before `c_template`. The
            // pattern wants a brace before a semicolon, so a forward declaration is not taken for
            // it.
            const std::string before = header.substr(0, static_cast<std::size_t>(at->position()));
            for (std::sregex_iterator candidate(before.begin(), before.end(), declared), none; candidate != none;
                 ++candidate)
                last = *candidate;
            if (!last.empty())
                found.push_back(
                    {last[1], (*at)[1], included, block_at(header, static_cast<std::size_t>(last.position()))});
        }
    }
    // Of the sources that include the class's header, the bodies of its functions.
    for (controller& each : found)
        for (const std::string& definition : definitions) {
            if (definition.find(each.header) == std::string::npos)
                continue;
            // The character before the name must not belong to a word: `confirm_controller::` is
            // found, `old_confirm_controller::` is not.
            const std::regex member("(^|[^\\w])" + each.name + "::");
            // A mention counts as a definition when a brace comes before the next semicolon, as in
            // `void confirm_controller::on_create() {`. In `x = confirm_controller::c_template;`
            // the semicolon comes first, so it is passed over.
            for (std::sregex_iterator at(definition.begin(), definition.end(), member), end; at != end; ++at)
                if (const auto from = static_cast<std::size_t>(at->position());
                    definition.find(';', from) > definition.find('{', from))
                    each.code += block_at(definition, from);
        }
    return found;
}

/// What a controller binds below its own node by a fixed name: `bind`, `attach<T>` and `child` on itself.
std::set<std::string> bound_children(const std::string& code) {
    // The character before the call must be neither a dot nor part of a word, so
    // `m_rows.child("x")` is left out: that child is below another node. Calls with further
    // arguments do not match either.
    static const std::regex binding(R"re((?:^|[^.\w])(?:bind|attach<[^>]*>|child)\("([^"]+)"\))re");
    std::set<std::string> names;
    for (std::sregex_iterator found(code.begin(), code.end(), binding), end; found != end; ++found)
        names.insert((*found)[1]);
    return names;
}

/// Each template's missing children, as "controller: child".
std::vector<std::string> missing_children(const fs::path& sources, const fs::path& templates) {
    template_names names(templates);
    std::vector<std::string> missing;
    for (const controller& each : controllers(sources)) {
        const fs::path file = templates / (each.template_path + ".qml");
        if (!fs::exists(file))
            continue;
        const std::set<std::string> known = names.of(fs::canonical(file));
        for (const std::string& path : bound_children(each.code)) {
            // `m_offer/m_price` is checked as `m_offer` and then `m_price`, both against one flat
            // set, so the nesting itself is not compared. A path with two unknown steps is listed
            // twice, in full.
            std::istringstream steps(path);
            for (std::string step; std::getline(steps, step, '/');)
                if (!template_names::has(known, step))
                    missing.push_back(each.name + " (" + each.template_path + "): " + path);
        }
    }
    return missing;
}

TEST(templates, have_every_child_that_their_controllers_bind) {
    EXPECT_THAT(missing_children(PROJECT_FOLDER "/src", PROJECT_FOLDER "/assets"), testing::IsEmpty());
}

// Of the names bound here only `m_yes` has no match. `m_offer` is in the template, `m_price` in
// Offer.qml beside it and `m_tag` in the kit's PriceTag; `m_row_3` fits `m_row_#`, and `m_sound`
// passes through the alias in Switch.qml. `m_row_name_that_code_sets` is asked of `m_rows`, so it
// is not collected.
TEST(templates, a_child_that_a_controller_binds_and_its_template_lacks_is_named) {
    const fs::path folder = fs::temp_directory_path() / "orvanta_template_children";
    fs::remove_all(folder);
    fs::create_directories(folder / "src");
    fs::create_directories(folder / "assets/ui/shop");
    fs::create_directories(folder / "assets/ui/Kit");
    std::ofstream(folder / "src/confirm.h") << R"(
class confirm_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/shop/confirm";
private:
    engine::button m_yes = bind("m_yes");
    engine::label m_price = bind("m_offer/m_price");
    engine::node m_rows = bind("m_row_3");
    engine::toggle m_sound = bind("m_sound");
};)";
    // The include line must be spelled as the path from `src`, or these bodies are not searched.
    std::ofstream(folder / "src/confirm.cpp") << R"(#include "confirm.h"
void confirm_controller::on_create() {
    attach<price_tag>("m_tag");
    m_rows.child("m_row_name_that_code_sets");
})";
    std::ofstream(folder / "assets/ui/shop/confirm.qml") << R"(
import Kit
Popup {
    Offer { objectName: "m_offer" }
    Button { objectName: "m_no" }
    Switch { name: "m_sound" }
    Repeater { model: 4; Item { objectName: "m_row_" + index } }
})";
    std::ofstream(folder / "assets/ui/shop/Offer.qml") << R"(Item { PriceTag { objectName: "m_price" } })";
    std::ofstream(folder / "assets/ui/shop/Switch.qml")
        << R"(Item { property alias name: toggle.objectName; Toggle { id: toggle } })";
    std::ofstream(folder / "assets/ui/Kit/PriceTag.qml") << R"(Item { Label { objectName: "m_tag" } })";

    EXPECT_THAT(missing_children(folder / "src", folder / "assets"),
                testing::ElementsAre("confirm_controller (ui/shop/confirm): m_yes"));
    fs::remove_all(folder);
}

} // namespace

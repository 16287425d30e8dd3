/*
 * Compares a library loaded from a pack with the same library read from its JSON, and checks the
 * exact message when a pack is damaged or no longer matches its folder. PackedFolder writes a
 * small library into a temporary folder, packs it and keeps a def naming the library, the picture
 * list and the pack. Tests load through that def, either to compare two libraries with
 * expectSameAsJson or to spoil something on disk and read loadError. The pack is made in the
 * constructor, so a library file edited later makes it stale until writePack runs again.
 */
#include "runtime/LibraryPack.h"

#include "harness/TestProgram.h"
#include "runtime/Clip.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, so a pack can be written back as well as JSON. The stream is
// a temporary that closes at the end of its statement, so the file is complete on return.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Gives an empty string for a file that cannot be opened.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A small library folder of its own, its pack and the def that reads the pack.
struct PackedFolder {
    explicit PackedFolder(const std::string& name) : root(TestProgram::ownTempDir(name)) {
        // Files left from an earlier use of the folder would otherwise go into the new pack.
        fs::remove_all(root);
        // Pop sits in a subfolder and names Button from another file, so loading has a reference
        // between files to resolve.
        writeFile(
            root / "library/pop/Pop.json",
            R"({"frames": 3, "labels": {"OPEN": 2}, "children": [{"name": "_okBtn", "kind": "symbol", "symbol": "Button"}]})");
        writeFile(root / "library/Button.json",
                  R"({"look": {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#336699"}], "text": "とじる"}})");
        writeFile(root / "pictures/pictures.json",
                  R"({"pictures": {"BOX_BMP": {"size": [4, 3], "color": "#102030"}}})");
        def.libraryDir = (root / "library").string();
        def.picturesFile = (root / "pictures/pictures.json").string();
        def.packFile = (root / "library.pack").string();
        rt::Library::writePack(def, def.packFile);
    }
    ~PackedFolder() { fs::remove_all(root); }

    // The message of the LibraryError that loading the pack, or decoding one of its symbols, throws;
    // "" if all of it loads.
    std::string loadError() const {
        try {
            const rt::Library library = rt::Library::load(def);
            // Damage inside one symbol may show only when that symbol is decoded, so each is asked
            // for.
            for (const std::string& name : library.symbolNames())
                library.symbol(name);
        } catch (const rt::LibraryError& e) {
            return e.errors().at(0);
        }
        return "";
    }

    fs::path root;
    rt::LibraryDef def;
};

// Every symbol and picture as the pack gives them against the JSON read directly.
void expectSameAsJson(const rt::Library& packed, const rt::Library& json) {
    // The names must agree before the loop dereferences what both libraries return for them. A
    // failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(packed.symbolNames(), json.symbolNames());
    for (const std::string& name : json.symbolNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(*packed.symbol(name), *json.symbol(name));
        EXPECT_EQ(*packed.timeline(name), *json.timeline(name));
    }
    ASSERT_EQ(packed.pictureNames(), json.pictureNames());
    for (const std::string& name : json.pictureNames())
        EXPECT_EQ(*packed.pictureDef(name), *json.pictureDef(name)) << name;
}

TEST(LibraryPackTest, TheShippedPackGivesWhatTheJsonGives) {
    rt::LibraryDef def;
    // Loaded before packFile is set, so this is the side that comes from the JSON.
    const rt::Library json = rt::Library::load(def);
    def.packFile = HINATA_LIBRARY_PACK;
    expectSameAsJson(rt::Library::load(def), json);
}

TEST(LibraryPackTest, APackOfAnotherFolderIsNotUsedForThisOne) {
    const PackedFolder folder("pack-other-folder");
    rt::LibraryDef def;
    def.packFile = folder.def.packFile; // made from the small folder, asked for the shipped one
    // The small folder has no TitleScene, so finding it shows the pack was passed over and the
    // def's own folder read, with no error.
    EXPECT_TRUE(rt::Library::load(def).hasSymbol("TitleScene"));
}

TEST(LibraryPackTest, ClassesNamedByChildrenAreCheckedAgainstTheRegistryAtLoad) {
    PackedFolder folder("pack-classes");
    EXPECT_EQ(folder.loadError(), ""); // Button has its own file
    fs::remove(folder.root / "library/Button.json");
    // Without repacking, the load would report the removed file as a stale pack. Writing the pack
    // accepts the dangling name; the load is what refuses it.
    rt::Library::writePack(folder.def, folder.def.packFile);
    EXPECT_EQ(folder.loadError(), "pop/Pop.json: children[0].symbol: no symbol 'Button'");
    rt::Registry registry;
    registry.add("Button", [](const rt::Library&, const std::any&) { return std::make_shared<rt::Clip>(); });
    // The same pack now loads, since a registered class satisfies a child's symbol as well as a
    // file does. The def holds a plain pointer, so the registry must live through the loads.
    folder.def.registry = &registry;
    EXPECT_EQ(folder.loadError(), "");
}

TEST(LibraryPackTest, APackGivesTheSameClipsAsItsJson) {
    const PackedFolder folder("pack-same");
    rt::LibraryDef json = folder.def;
    json.packFile.clear();
    const rt::Library packed = rt::Library::load(folder.def);
    expectSameAsJson(packed, rt::Library::load(json));
    const auto pop = packed.create("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_NE(pop->childByName("_okBtn"), nullptr);
}

// Every way a pack can go wrong gives an error naming the pack, and the file where there is one.
TEST(LibraryPackTest, ABrokenOrStalePackIsAnErrorNamingIt) {
    struct Case {
        const char* name;
        std::function<void(PackedFolder&)> spoil;
        std::string expected; // after the pack's path
    };
    const auto edit = [](const char* file, const char* text) {
        return [=](PackedFolder& f) { writeFile(f.root / file, text); };
    };
    // Keeps the first `keep` bytes, or the whole pack when `keep` is 0, and flips bits in the
    // third byte from the end unless `flip` is 0. cut(0, 0x40) changes one bit and leaves the
    // length alone; cut(100, 0) only shortens.
    const auto cut = [](std::size_t keep, char flip) {
        return [=](PackedFolder& f) {
            std::string bytes = readBytes(f.def.packFile);
            bytes.resize(std::min(bytes.size(), keep == 0 ? bytes.size() : keep));
            if (flip) bytes[bytes.size() - 3] ^= flip;
            writeFile(f.def.packFile, bytes);
        };
    };
    const Case cases[] = {
        {"a symbol file changed", edit("library/Button.json", R"({"frames": 2})"),
         ": stale: Button.json changed since the pack was made; build again to repack"},
        {"a symbol file added", edit("library/pop/Added.json", "{}"),
         ": stale: pop/Added.json is new since the pack was made; build again to repack"},
        {"a symbol file removed", [](PackedFolder& f) { fs::remove(f.root / "library/pop/Pop.json"); },
         ": stale: pop/Pop.json is gone since the pack was made; build again to repack"},
        {"the picture list changed", edit("pictures/pictures.json", R"({"pictures": {}})"),
         ": stale: the picture list changed since the pack was made; build again to repack"},
        {"a byte of a symbol damaged", cut(0, 0x40), ": symbol 'Pop': damaged; build again to repack"},
        {"cut short", cut(100, 0), ": cut short or damaged; build again to repack"},
        {"not a pack", edit("library.pack", "{\"frames\": 1}\n"), ": not a library pack"},
        {"missing", [](PackedFolder& f) { fs::remove(f.def.packFile); },
         ": cannot be read; build to make the library pack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and removed at the end of the pass, so no damage carries over
        // and one folder name serves all cases.
        PackedFolder folder("pack-broken");
        c.spoil(folder);
        EXPECT_EQ(folder.loadError(), folder.def.packFile + c.expected);
    }
}

} // namespace

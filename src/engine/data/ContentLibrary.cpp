/*
 * Turns content files into scenes, templates and data assets for one frame loop. Text from the
 * reader is parsed and format-checked, then built into nodes or fields; a file named inside
 * another is read through RequireAsset, so builds nest and share _loading and _limits. Assets
 * asked for through the loop's registry arrive by the loader set in the constructor. Faults travel
 * as DataError up to the calls that log or return them, and a scene is wired only once all its
 * nodes are made.
 */
#include "engine/data/ContentLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentPath.h"
#include "engine/data/DataFile.h"
#include "engine/data/DependencyContainer.h"
#include "engine/data/JsonDocumentParser.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/SceneContext.h"
#include "engine/data/Template.h"
#include "engine/data/UnknownKeys.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

constexpr int kFormat = 1;

std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

// Lets Of find a library from its loop alone. There is one entry per loop, so a later library for
// the same loop replaces the earlier one.
std::map<const FrameLoop*, ContentLibrary*>& Libraries() {
    static std::map<const FrameLoop*, ContentLibrary*> libraries;
    return libraries;
}

// Data assets are shared by every scene, so they may name other assets but
// nothing of a scene.
class AssetFileResolver final : public ReferenceResolver {
public:
    explicit AssetFileResolver(ContentLibrary& library) : _library(library) {}
    Object* Resolve(JsonTree::Value value, ReferenceAccess::Kind kind, const JsonPointer& where) override {
        if (kind != ReferenceAccess::Kind::Asset)
            throw DataError(where.Text(), "a data asset cannot refer to nodes or components");
        return &_library.RequireAsset(value, where);
    }

private:
    ContentLibrary& _library;
};

void CheckFormat(JsonTree::Value document) {
    if (!document.IsObject()) throw DataError("", "expected an object");
    const auto format = document.Find("format");
    if (!format) throw DataError("", "missing \"format\"");
    const Json number = format->ToJson();
    // The integer test comes first, so a string or a fraction such as 1.5 is refused before its
    // value is asked for.
    if (!number.is_number_integer() || number.get<long long>() != kFormat)
        throw DataError("/format", "unsupported format (expected " + std::to_string(kFormat) + ")");
}

}  // namespace

std::optional<std::string> ContentLibrary::ReadFile(const std::string& root, const std::string& path) {
    try {
        return DataFile::ReadIfPresent(std::filesystem::path(root) / path);
    } catch (DataError& error) {
        // Faults name the content path rather than the path joined to root. The plain throw below
        // passes on this same, changed error.
        error.file = path;
        throw;
    }
}

ContentLibrary::ContentLibrary(FrameLoop& loop, ComponentTypeRegistry& types, std::string contentRoot)
    : ContentLibrary(loop, types, [root = std::move(contentRoot)](const std::string& path) {
          return ReadFile(root, path);
      }) {}

ContentLibrary::ContentLibrary(FrameLoop& loop, ComponentTypeRegistry& types, FileReader reader)
    : _loop(loop), _types(types), _read(std::move(reader)) {
    RegisterSceneContextTypes(_types);
    Libraries()[&loop] = this;
    _loop.Assets().SetLoader([this](std::string_view path) -> std::unique_ptr<DataAsset> {
        auto normal = ContentPath::Normalize(path);
        if (!normal) {
            Log::Error("Cannot load {0}: the path is not inside the content folder", std::string(path));
            return nullptr;
        }
        // Looked up after normalising, so an alias matches only if its name was given in
        // normalised form. It is followed once, and its target is read as written.
        if (auto alias = _aliases.find(*normal); alias != _aliases.end()) normal = alias->second;
        try {
            std::optional<std::string> text = _read(*normal);
            if (!text) {
                Log::Error("Cannot load {0}: no such content file", *normal);
                return nullptr;
            }
            return BuildAssetFile(*normal, *text);
        } catch (const DataError& error) {
            Report(*normal, error);
            return nullptr;
        }
    });
}

ContentLibrary::~ContentLibrary() {
    auto mine = Libraries().find(&_loop);
    if (mine == Libraries().end() || mine->second != this) return;  // a later library took the loop over
    // The loader holds this, so it must be gone from the registry before the library is.
    _loop.Assets().SetLoader(nullptr);
    Libraries().erase(mine);
}

ContentLibrary* ContentLibrary::Of(const FrameLoop& loop) {
    auto found = Libraries().find(&loop);
    return found == Libraries().end() ? nullptr : found->second;
}

// A file already named in the error wins: when a scene reads a template and the fault is in the
// template, the log names the template.
void ContentLibrary::Report(const std::string& file, const DataError& error) {
    Log::Error("Cannot load {0}", DataError::Located(error.file.empty() ? file : error.file, error.where, error.what()));
}

int ContentLibrary::AddScene(std::string name, std::string path) {
    // The path is not checked here; a bad one is logged when BuildScene runs. The function holds
    // this, so the library must still be alive then.
    return _loop.Scenes().Add(std::move(name), [this, path](Scene& scene) { return BuildScene(scene, path); });
}

bool ContentLibrary::BuildScene(Scene& scene, std::string_view path) {
    // Held before anything can fail, so the scene comes back with its hooks held on every return.
    scene.HoldHooks();
    auto normal = ContentPath::Normalize(path);
    if (!normal) {
        Log::Error("Cannot load {0}: the path is not inside the content folder", std::string(path));
        return false;
    }
    JsonTree tree;
    try {
        std::optional<std::string> text = _read(*normal);
        if (!text) {
            Log::Error("Cannot load {0}: no such content file", *normal);
            return false;
        }
        tree = ParseDocument(*normal, *text);
    } catch (const DataError& error) {
        Report(*normal, error);
        return false;
    }
    return BuildSceneDocument(scene, *normal, tree);
}

bool ContentLibrary::BuildSceneDocument(Scene& scene, const std::string& name, const JsonTree& tree) {
    // Drops the entries of destroyed objects first, so the maps do not keep growing from one scene
    // to the next.
    ForgetGone();
    scene.HoldHooks();
    try {
        // Reached only when the whole document was built, so a refused one leaves no ids or
        // instances behind.
        Remember(AddDocumentNodes(scene, name, tree));
    } catch (const DataError& error) {
        Report(name, error);
        return false;
    }
    return WireScene(scene);
}

std::string ContentLibrary::CheckSceneDocument(const std::string& name, const JsonTree& tree) {
    // Never woken and never wired: its nodes go with it, no hook has run.
    Scene scratch(_loop, "", -1);
    scratch.HoldHooks();
    try {
        // The builder is dropped without Remember, because the nodes it lists end with scratch.
        AddDocumentNodes(scratch, name, tree);
    } catch (const DataError& error) {
        return DataError::Located(error.file.empty() ? name : error.file, error.where, error.what());
    }
    return {};
}

// Shared by real builds and checks. A scene document is the outermost file of its build, so the
// limits start again here, and its name goes on _loading to catch a file that leads back to it.
NodeTreeBuilder ContentLibrary::AddDocumentNodes(Scene& scene, const std::string& name, const JsonTree& tree) {
    try {
        const JsonTree::Value document = tree.Root();
        CheckFormat(document);
        RejectUnknownKeys(document, JsonPointer(), {"format", "nodes"});
        const auto nodes = document.Find("nodes");
        if (!nodes) throw DataError("", "missing \"nodes\"");
        _loading.push_back(name);
        _limits.Reset();
        NodeTreeBuilder builder(*this);
        builder.AddNodes(*nodes, JsonPointer() / "nodes", scene, nullptr);
        builder.Finish();
        _loading.pop_back();
        return builder;
    } catch (const DataError&) {
        // Cleared rather than popped: the fault may have come before the push, and then there is
        // no entry to pop.
        _loading.clear();
        throw;
    }
}

// The order matters: the parent is set and the installers run before injection starts asking for
// objects, and eager registrations are resolved last. Answers false if any wiring error was
// recorded.
bool ContentLibrary::WireScene(Scene& scene) {
    auto* context = scene.FindComponent<SceneContext>(/*includeInactive=*/true);
    // Only a context keeps the container for the scene's life; without one it
    // is gone once the scene is wired, so it may not hand itself out.
    auto container = std::make_unique<DependencyContainer>(*this, scene, /*providesItself=*/context != nullptr);
    // Refers to the container itself, which does not move when Adopt takes ownership, so the steps
    // below are the same with or without a context.
    DependencyContainer& wiring = *container;
    // The game's own context, built into the persistent scene, is the
    // parent of every other scene's container.
    if (&scene != &_loop.PersistentScene())
        if (auto* game = _loop.PersistentScene().FindComponent<SceneContext>(/*includeInactive=*/true))
            wiring.SetParent(game->Container());
    if (context) {
        context->Adopt(std::move(container));
        wiring.Install(context->Installers());
    }
    wiring.InjectScene();
    wiring.ResolveEager();
    return !wiring.HasWiringErrors();
}

bool ContentLibrary::BuildPersistentScene(std::string_view path) {
    Scene& persistent = _loop.PersistentScene();
    const bool built = BuildScene(persistent, path);
    // Released after a failed build too: this scene belongs to the loop and is not dropped, so its
    // hooks would otherwise stay held.
    persistent.ReleaseHooks();
    return built;
}

JsonTree ContentLibrary::ParseDocument(const std::string& path, const std::string& text) {
    try {
        // Checked here as well because a FileReader passed to the constructor may not limit sizes
        // itself. A text of exactly kMaxBytes is accepted.
        if (text.size() > DataFile::kMaxBytes) throw DataError("", DataFile::TooLarge(text.size()));
        return JsonDocumentParser::ParseTree(text);
    } catch (DataError& fault) {
        fault.file = path;
        throw;
    }
}

// Goes through the registry and so through the constructor's loader, which logs faults;
// RequireAsset throws them instead.
DataAsset* ContentLibrary::LoadAsset(std::string_view path) { return _loop.Assets().Load(path); }

// The cast gives nullptr both for a failed load and for an asset that is not a template.
Template* ContentLibrary::LoadTemplate(std::string_view path) { return dynamic_cast<Template*>(LoadAsset(path)); }

// Finds or builds an asset for a document being read. It uses the registry directly instead of the
// loader, so that a fault reaches the file that names the asset and stops its build too. The
// normalised path is the key, so different spellings share one asset.
DataAsset& ContentLibrary::RequireAsset(JsonTree::Value path, const JsonPointer& where) {
    if (!path.IsString()) throw DataError(where.Text(), "expected a content path");
    const std::string_view written = path.String();
    auto normal = ContentPath::Normalize(written);
    if (!normal) throw DataError(where.Text(), "path " + Quoted(written) + " is not inside the content folder");
    if (DataAsset* existing = _loop.Assets().Find(*normal)) return *existing;
    // An asset enters the registry only when complete, so one still being read is found here
    // instead. If a names b and b names a, _loading is [a, b] when a is asked for again, and the
    // build stops rather than recursing.
    if (std::find(_loading.begin(), _loading.end(), *normal) != _loading.end())
        throw DataError(where.Text(), Quoted(*normal) + " includes itself");
    std::optional<std::string> text;
    try {
        text = _read(*normal);
    } catch (const DataError& error) {
        // A path the system cannot open (too long, a file where a folder
        // belongs) is told where it is written, or no message would say which
        // file names it.
        if (!std::string_view(error.what()).starts_with("cannot be opened")) throw;
        // Thrown without a file name, because where lies in the document that names this path;
        // that document's own loader fills its name in.
        throw DataError(where.Text(), Quoted(*normal) + " " + error.what());
    }
    if (!text) throw DataError(where.Text(), "no content file " + Quoted(*normal));
    return *_loop.Assets().Add(*normal, BuildAssetFile(*normal, *text));
}

const Template& ContentLibrary::RequireTemplate(JsonTree::Value path, const JsonPointer& where) {
    auto* found = dynamic_cast<const Template*>(&RequireAsset(path, where));
    // RequireAsset has already refused anything but a string, so the path can be quoted here.
    if (!found) throw DataError(where.Text(), Quoted(path.String()) + " is not a template");
    return *found;
}

std::unique_ptr<DataAsset> ContentLibrary::BuildAssetFile(const std::string& path, const std::string& text) {
    // A file asked for on its own begins a build; one a build reads counts with it.
    if (_loading.empty()) _limits.Reset();
    // Each way out below, by return or by DataError, takes this entry off again. The list must be
    // empty after an outermost build, or the next one would not reset the limits.
    _loading.push_back(path);
    try {
        // Sound files are not JSON, so they leave before the parser and the format check.
        if (path.ends_with(".wav")) {
            auto clip = WavReader::Read(text);
            _loading.pop_back();
            return clip;
        }
        const JsonTree tree = ParseDocument(path, text);
        const JsonTree::Value document = tree.Root();
        CheckFormat(document);
        // A document with both keys goes to the template branch, which then refuses "asset" as an
        // unknown key.
        auto asset = document.Contains("template") ? BuildTemplateDocument(document) : BuildAssetDocument(document);
        _loading.pop_back();
        return asset;
    } catch (DataError& error) {
        _loading.pop_back();
        // Only the innermost file puts its name in; the files that include it find the name set
        // and leave it.
        if (error.file.empty()) error.file = path;
        throw;
    }
}

// Called only when the document has a "template" key, which is why the result of Find is used
// untested.
std::unique_ptr<DataAsset> ContentLibrary::BuildTemplateDocument(JsonTree::Value document) {
    RejectUnknownKeys(document, JsonPointer(), {"format", "template"});
    auto made = std::make_unique<Template>(_loop, _types);
    NodeTreeBuilder builder(*this);
    SceneNode* root = builder.AddNode(*document.Find("template"), JsonPointer() / "template", made->Prototypes(), nullptr);
    builder.Finish();
    // The ids are handed over after Finish, once the builder is done. A throw before this discards
    // the template with the prototypes made so far.
    made->SetRoot(root, builder.GetIds());
    return made;
}

std::unique_ptr<DataAsset> ContentLibrary::BuildAssetDocument(JsonTree::Value document) {
    RejectUnknownKeys(document, JsonPointer(), {"format", "asset", "fields"});
    const auto typeName = document.Find("asset");
    // Names both keys, since a document with neither ends up in this branch.
    if (!typeName) throw DataError("", "missing \"template\" or \"asset\"");
    if (!typeName->IsString()) throw DataError("/asset", "expected a type name");
    const std::string name(typeName->String());
    const DescribedType* type = _types.Find(name);
    if (!type) throw DataError("/asset", "unknown data asset type " + Quoted(name));
    // Only RegisterAsset sets createAsset, so the name of a registered component is refused here.
    if (!type->createAsset) throw DataError("/asset", name + " is not a data asset type");
    std::unique_ptr<DataAsset> asset = type->createAsset();
    // Fields are optional: without them the asset keeps the values its constructor gave it.
    if (const auto fields = document.Find("fields")) {
        AssetFileResolver resolver(*this);
        JsonFieldReader reader(_types, resolver);
        // The field accessors turn their void* back into an Object* before casting to the real
        // type, so the pointer must be an Object* when its type is lost; a DataAsset* could hold
        // another address.
        reader.ReadFields(type->fields, static_cast<Object*>(asset.get()), *fields, JsonPointer() / "fields", name);
    }
    return asset;
}

// Entries are keyed by address and carry the object's life token. A new object at a reused address
// overwrites the old entry.
void ContentLibrary::Remember(const NodeTreeBuilder& builder) {
    for (const auto& [id, object] : builder.GetIds()) _ids[object] = {object->LifeToken(), id};
    for (const auto& instance : builder.Instances())
        _instances[instance.root] = {instance.root->LifeToken(), instance};
}

void ContentLibrary::ForgetGone() {
    std::erase_if(_ids, [](const auto& entry) { return entry.second.life.expired(); });
    std::erase_if(_instances, [](const auto& entry) { return entry.second.life.expired(); });
}

// An address alone does not prove identity, since the remembered object may be gone, so an expired
// token counts as no entry. The answer points into the map and lasts only as long as its entry.
const std::string* ContentLibrary::IdOf(const Object& object) const {
    auto found = _ids.find(&object);
    if (found == _ids.end() || found->second.life.expired()) return nullptr;
    return &found->second.id;
}

// Follows the same rule as IdOf: an instance whose root has been destroyed is not reported, even
// before ForgetGone removes it.
const NodeTreeBuilder::Instance* ContentLibrary::InstanceAt(const SceneNode& root) const {
    auto found = _instances.find(&root);
    if (found == _instances.end() || found->second.life.expired()) return nullptr;
    return &found->second.instance;
}

}  // namespace Kestrel::Engine

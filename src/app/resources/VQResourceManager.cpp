/*
 * Brings the game's files in the writable folder up to date, first from the package and then from
 * a server. verify() starts a chain in which each step calls the next: compare list versions, copy
 * outdated files one a frame, fetch the server's list, load outdated files one request at a time,
 * and swap the lists. The lists, versions and counters are shared by these steps, and m_run lets a
 * new verify() silence the callbacks of an earlier one. In both phases the list is put in place
 * after its files, so an interrupted run is repeated and not taken for complete.
 */
#include "app/resources/VQResourceManager.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "api/records/JsonReader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace {

std::string newListName() {
    return std::string(VQResourceManager::kListName) + VQResourceManager::kNewListSuffix;
}

std::string oldListName() {
    return std::string(VQResourceManager::kListName) + VQResourceManager::kOldListSuffix;
}

// A folder of that name does not count as a file, nor does a path that stat() cannot reach.
bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

/// Replaces `to` with `from`; the old `to` is gone only when the rename succeeds.
bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

VQResourceManager* VQResourceManager::getInstance() {
    static VQResourceManager* const instance = [] {
        // The initialiser runs once, on the first call, so init() has reset the lists and versions
        // before the pointer is handed out.
        VQResourceManager* manager = engine::immortal<VQResourceManager>();
        manager->init();
        return manager;
    }();
    return instance;
}

bool VQResourceManager::init() {
    clear();
    return true;
}

void VQResourceManager::setResourceURL(std::string url) {
    // loadFile() appends the folder and name directly, so the slash has to be there: "a/b" becomes
    // "a/b/". An empty address stays empty.
    if (!url.empty() && url.back() != '/') url += '/';
    m_resourceURL = std::move(url);
}

// Leaves the address, the delegate and m_run alone. Version -1 means that no list has been read,
// so a missing writable list ranks below a package list of version 0 and starts a copy.
void VQResourceManager::clear() {
    m_appList.clear();
    m_writableList.clear();
    m_serverList.clear();
    m_copyList.clear();
    m_loadList.clear();
    m_copied = 0;
    m_loaded = 0;
    m_appVersion = -1;
    m_writableVersion = -1;
    m_serverVersion = -1;
}

// ---- Paths -------------------------------------------------------------------------------------------------

std::string VQResourceManager::filePathFromBundleResPath(const std::string& name) const {
    // Once the title has put the writable folder first, the search paths would find our own copies: the package
    // is looked up in its own folder, so that a fresh install finds its files whatever the search paths hold.
    const engine::Files& files = *engine::Files::getInstance();
    return files.getAssetRoot() + m_definitionFactor + "/" + name;
}

std::string VQResourceManager::getWritableResPath() const {
    return engine::Files::getInstance()->getWritablePath();
}

std::string VQResourceManager::filePathFromWritableResPath(const std::string& name) const {
    // No separator is added, so the writable path has to end in one.
    return getWritableResPath() + name;
}

bool VQResourceManager::existsFileInWritableResPath(const std::string& name) const {
    return isFile(filePathFromWritableResPath(name));
}

// Decides whether a name from a list may become a path below the writable folder. It refuses
// absolute paths, ".." anywhere (even inside "a..b"), backslashes, control characters, and empty
// or "." parts.
bool VQResourceManager::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // The cast keeps bytes from 0x80 upwards, as in UTF-8 names, from counting as negative and
        // so as control characters.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2,
    // the size, finds an empty part and refuses the name. "a/b" ends with start at 4, past its
    // size of 3.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == ".") return false;
        start = end + 1;
    }
    // The manager's own files: the list, the lists beside it, and any file's temporary copy.
    if (name == kListName || name == newListName() || name == oldListName()) return false;
    return !name.ends_with(kTemporarySuffix);
}

// ---- Lists -------------------------------------------------------------------------------------------------

bool VQResourceManager::parseJson(std::string_view bytes, int& version, std::vector<VQResourceEntry>& list) {
    if (bytes.empty()) return false;
    const auto parsed = engine::parseJson(bytes);
    if (!parsed || !parsed->is<picojson::object>()) return false;
    const JsonReader reader(&parsed->get<picojson::object>());
    // The whole list is checked before any of it is used, so that no name of a bad list is ever written.
    std::vector<VQResourceEntry> entries;
    for (const JsonReader& entry : reader.objects("list")) {
        VQResourceEntry read{entry.text("n"), entry.integer("v")};
        if (!isSafeName(read.name)) return false;
        entries.push_back(std::move(read));
    }
    version = reader.integer("version");
    list.insert(list.end(), entries.begin(), entries.end());
    return true;
}

bool VQResourceManager::prepareResList(const std::string& path, int& version,
                                       std::vector<VQResourceEntry>& list) const {
    const auto bytes = engine::Files::getInstance()->readBytes(path);
    if (!bytes || bytes->empty()) return false;
    return parseJson(*bytes, version, list);
}

// Picks the entries that must be fetched again. A file is current only if it exists and the
// writable list gives it at least the wanted version: held 3 against wanted 3 is skipped, held 3
// against wanted 4 is taken. A deleted file, or one the list does not name, is taken whatever its
// version.
std::vector<VQResourceEntry> VQResourceManager::outdated(const std::vector<VQResourceEntry>& source) const {
    std::vector<VQResourceEntry> wanted;
    for (const VQResourceEntry& entry : source) {
        bool current = false;
        if (existsFileInWritableResPath(entry.name)) {
            // The first entry of that name decides.
            const auto held = std::find_if(m_writableList.begin(), m_writableList.end(),
                                           [&](const VQResourceEntry& mine) { return mine.name == entry.name; });
            current = held != m_writableList.end() && held->version >= entry.version;
        }
        if (!current) wanted.push_back(entry);
    }
    return wanted;
}

// ---- Files -------------------------------------------------------------------------------------------------

bool VQResourceManager::copyFile(const std::string& from, const std::string& to) const {
    const auto bytes = engine::Files::getInstance()->readBytes(from);
    // An empty source counts as a failure, so a listed package file of zero bytes ends the run
    // with an error.
    if (!bytes || bytes->empty()) return false;
    return writeFile(to, *bytes);
}

bool VQResourceManager::writeFile(const std::string& path, std::string_view bytes) const {
    // Names may hold folders; only checked names reach here.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failure;
    // Folders that already exist are no error here; only a real failure sets the code.
    std::filesystem::create_directories(folder, failure);
    if (failure) return false;
    return engine::writeFileAtomically(path, bytes);
}

// ---- The run -----------------------------------------------------------------------------------------------

void VQResourceManager::verify() {
    // Callbacks compare the number they captured with m_run, so raising it first makes the timers
    // and responses of an earlier run do nothing to the lists cleared below.
    ++m_run;
    clear();
    if (!prepareResList(filePathFromBundleResPath(kListName), m_appVersion, m_appList)) {
        didEndVerifyError();
        return;
    }
    const std::string writableList = filePathFromWritableResPath(kListName);
    if (existsFileInWritableResPath(kListName) && !prepareResList(writableList, m_writableVersion, m_writableList)) {
        // A list that cannot be read would fail every launch from now on: it goes aside, and the retry copies
        // the package's files again.
        renameFile(writableList, filePathFromWritableResPath(oldListName()));
        m_writableVersion = -1;
        m_writableList.clear();
        didEndVerifyError();
        return;
    }
    // With package version 5, a writable version of 4 or -1 starts the copy, while 5 or 7 goes
    // straight to the server.
    if (m_writableVersion < m_appVersion) {
        copyFileAll();
    } else {
        getResListFromServer();
    }
}

void VQResourceManager::copyFileAll() {
    m_copyList = outdated(m_appList);
    m_copied = 0;
    willStartCopy();
    copyFileNext(true);
}

// The first call has no finished file to count; later calls count the one copied before. With two
// files, the calls copy index 0, then count 1 and copy index 1, then count 2 and finish. An empty
// copy list finishes at once.
void VQResourceManager::copyFileNext(bool first) {
    if (!first) {
        ++m_copied;
        didCopy();
    }
    if (m_copied >= getCopyNum()) {
        copyFileAllDidEnd();
        return;
    }
    const std::string& name = m_copyList[static_cast<std::size_t>(m_copied)].name;
    if (!copyFile(filePathFromBundleResPath(name), filePathFromWritableResPath(name))) {
        didEndVerifyError();
        return;
    }
    // One file a frame, so that the progress is drawn between files. The timer that calls us is still there:
    // it goes first, and the new one fires at the next step.
    const unsigned run = m_run;
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    scheduler.unschedule(this, &m_copied);
    scheduler.schedule(
        this, &m_copied,
        [this, run](float) {
            if (run == m_run) copyFileNext(false);
        },
        0, 0, 0, engine::TimerPause::never);
}

void VQResourceManager::copyFileAllDidEnd() {
    // The list goes last: if the run stops earlier, the old version stays on disk and the next
    // verify() copies again.
    if (!copyFile(filePathFromBundleResPath(kListName), filePathFromWritableResPath(kListName))) {
        didEndVerifyError();
        return;
    }
    // The members now mirror the list just copied, because loadFileCompleted() and outdated()
    // compare the server's list with them.
    m_writableVersion = m_appVersion;
    m_writableList = m_appList;
    getResListFromServer();
    didEndCopy();
}

void VQResourceManager::getResListFromServer() {
    // Saved under the new name, so the list in use stays untouched until every file it promises
    // has arrived.
    loadFile(kListName, newListName());
}

void VQResourceManager::loadFile(const std::string& name, const std::string& saveName) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Get);
    request->setUrl(m_resourceURL + m_definitionFactor + "/" + name);
    request->setHeaders({kUserAgentHeader});
    // The tag carries the name to save under, and loadFileCompleted() uses it to tell the list
    // from a file.
    request->setTag(saveName.empty() ? name : saveName);
    const unsigned run = m_run;
    request->setResponseCallback(this, [this, run](engine::HttpClient* client, engine::HttpResponse* response) {
        if (run == m_run) loadFileCompleted(client, response);
    });
    engine::HttpClient::getInstance()->send(request);
}

void VQResourceManager::loadFileCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    const std::string& tag = response->request()->tag();
    // No listed file can be mistaken for the list, since isSafeName() refuses this name in an
    // entry.
    const bool isList = tag == newListName();
    if (response->code() != 200) {
        // Without the server's list the game goes on with the copies it has.
        if (isList) {
            didEndVerify();
        } else {
            didEndVerifyError();
        }
        return;
    }
    // An empty body is an error even for the list, unlike a code other than 200, which lets the
    // game go on.
    if (response->body().empty() || !writeFile(filePathFromWritableResPath(tag), response->body())) {
        didEndVerifyError();
        return;
    }
    if (!isList) {
        loadFileNext(false);
        return;
    }
    if (!parseJson(response->body(), m_serverVersion, m_serverList)) {
        didEndVerifyError();
        return;
    }
    if (m_writableVersion < m_serverVersion) {
        loadFileAll();
    } else {
        didEndVerify();
    }
}

void VQResourceManager::loadFileAll() {
    m_loadList = outdated(m_serverList);
    m_loaded = 0;
    willStartLoad();
    loadFileNext(true);
}

// Each response starts the next request through loadFileCompleted(), so one file is under way at a
// time and m_loaded is the index of that file. An empty load list goes straight to the swap of the
// lists.
void VQResourceManager::loadFileNext(bool first) {
    if (!first) {
        ++m_loaded;
        didLoad();
    }
    if (m_loaded >= getLoadNum()) {
        loadFileAllDidEnd();
        return;
    }
    loadFile(m_loadList[static_cast<std::size_t>(m_loaded)].name, "");
}

// Swaps the lists in two renames, keeping the former one aside. If the run stops between them no
// list is in place, and the next verify() starts from version -1 with the package's files.
void VQResourceManager::loadFileAllDidEnd() {
    const std::string list = filePathFromWritableResPath(kListName);
    if (existsFileInWritableResPath(kListName) && !renameFile(list, filePathFromWritableResPath(oldListName()))) {
        didEndVerifyError();
        return;
    }
    if (!renameFile(filePathFromWritableResPath(newListName()), list)) {
        didEndVerifyError();
        return;
    }
    didEndLoad();
    didEndVerify();
}

// ---- Telling the delegate ----------------------------------------------------------------------------------

#define MIRUFO_TELL(step, callback)                                                     \
    void VQResourceManager::step() {                                                    \
        if (VQResourceManagerDelegate* delegate = m_delegate) delegate->callback(this); \
    }
// With no delegate set, a step passes silently and the run goes on.
MIRUFO_TELL(willStartCopy, resourceManagerWillStartCopy)
MIRUFO_TELL(didCopy, resourceManagerDidCopy)
MIRUFO_TELL(didEndCopy, resourceManagerDidEndCopy)
MIRUFO_TELL(willStartLoad, resourceManagerWillStartLoad)
MIRUFO_TELL(didLoad, resourceManagerDidLoad)
MIRUFO_TELL(didEndLoad, resourceManagerDidEndLoad)
MIRUFO_TELL(didEndVerify, resourceManagerDidEndVerify)
MIRUFO_TELL(didEndVerifyError, resourceManagerDidEndVerifyError)
#undef MIRUFO_TELL

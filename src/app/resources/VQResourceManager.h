#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "api/client/VQAPIDelegate.h"
#include "engine/core/Object.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class VQResourceManager;

/// Hears how a resource update gets on; every step is optional.
class VQResourceManagerDelegate : public virtual engine::Watchable {
public:
    virtual void resourceManagerWillStartCopy(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidCopy(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidEndCopy(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerWillStartLoad(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidLoad(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidEndLoad(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidEndVerify(VQResourceManager* /*manager*/) {}
    virtual void resourceManagerDidEndVerifyError(VQResourceManager* /*manager*/) {}
};

/// One file of a resource list "res.json": its name beside the list, and its version.
struct VQResourceEntry {
    std::string name;
    int version = 0;
};

/// Keeps the resource files in the writable folder up to date before login. The app package brings a copy of
/// every file with its list "res.json"; a file the writable folder lacks, or holds in an older version, is copied
/// from the package one file a frame; then the resource server's list is fetched and every file it has in a newer
/// version is downloaded, one after the other, and the new list takes the old one's place.
///
/// Every file is written under a temporary name and renamed into place, so a failure never leaves half a file
/// under a listed name, and a file counts as current only when the writable list says so. Every run ends with
/// exactly one of `resourceManagerDidEndVerify` and `resourceManagerDidEndVerifyError`; a resource server that
/// cannot be reached for its list is no failure.
class VQResourceManager : public engine::Object, public VQAPIDelegate {
public:
    static constexpr const char* kListName = "res.json";
    static constexpr const char* kTemporarySuffix = ".tmp";
    static constexpr const char* kNewListSuffix = ".new";
    static constexpr const char* kOldListSuffix = ".old";
    /// The one header line of every download; the header name has no hyphen.
    static constexpr const char* kUserAgentHeader = "UserAgent: vadoro-zeva-zevevev-1.1.0";

    static VQResourceManager* getInstance();
    bool init();

    void setDelegate(VQResourceManagerDelegate* delegate) { m_delegate = delegate; }
    VQResourceManagerDelegate* getDelegate() const { return m_delegate; }
    /// The folder of the package's files, and of the resource server's ("hd").
    void setDefinitionFactor(std::string folder) { m_definitionFactor = std::move(folder); }
    const std::string& getDefinitionFactor() const { return m_definitionFactor; }
    /// The resource server: scheme and host, ending in "/".
    void setResourceURL(std::string url);
    const std::string& getResourceURL() const { return m_resourceURL; }

    /// The bracket around one verification; both always grant it.
    bool lockStart() { return true; }
    bool lockEnd() { return true; }
    void verify();

    int getCopyNum() const { return static_cast<int>(m_copyList.size()); }
    int getCopyNumCurrent() const { return m_copied; }
    int getLoadNum() const { return static_cast<int>(m_loadList.size()); }
    int getLoadNumCurrent() const { return m_loaded; }
    int getResVerApp() const { return m_appVersion; }
    /// The newer of the writable and the server list's versions; -1 while neither is known.
    int getResVerDoc() const { return std::max(m_writableVersion, m_serverVersion); }
    void clear();

    /// The package's copy of a file: the package folder is the definition folder, whatever the search paths say.
    std::string filePathFromBundleResPath(const std::string& name) const;
    std::string getWritableResPath() const;
    std::string filePathFromWritableResPath(const std::string& name) const;
    bool existsFileInWritableResPath(const std::string& name) const;

    /// A name from a list may become a path in the writable folder and a URL: only plain relative names, none of
    /// the manager's own working files.
    static bool isSafeName(std::string_view name);
    /// Reads a list's version and entries; false for bytes that are no list or name an unsafe file.
    static bool parseJson(std::string_view bytes, int& version, std::vector<VQResourceEntry>& list);

private:
    friend VQResourceManager* engine::immortal<VQResourceManager>();
    VQResourceManager() = default;

    bool prepareResList(const std::string& path, int& version, std::vector<VQResourceEntry>& list) const;
    bool copyFile(const std::string& from, const std::string& to) const;
    bool writeFile(const std::string& path, std::string_view bytes) const;
    /// The entries of `source` that the writable folder lacks or holds in an older version.
    std::vector<VQResourceEntry> outdated(const std::vector<VQResourceEntry>& source) const;

    void copyFileAll();
    void copyFileNext(bool first);
    void copyFileAllDidEnd();
    void getResListFromServer();
    void loadFile(const std::string& name, const std::string& saveName);
    void loadFileCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void loadFileAll();
    void loadFileNext(bool first);
    void loadFileAllDidEnd();

    void willStartCopy();
    void didCopy();
    void didEndCopy();
    void willStartLoad();
    void didLoad();
    void didEndLoad();
    void didEndVerify();
    void didEndVerifyError();

    engine::Weak<VQResourceManagerDelegate> m_delegate;
    std::string m_definitionFactor;
    std::string m_resourceURL;
    int m_appVersion = -1;
    int m_writableVersion = -1;
    int m_serverVersion = -1;
    std::vector<VQResourceEntry> m_appList;
    std::vector<VQResourceEntry> m_writableList;
    std::vector<VQResourceEntry> m_serverList;
    std::vector<VQResourceEntry> m_copyList;
    std::vector<VQResourceEntry> m_loadList;
    int m_copied = 0;
    int m_loaded = 0;
    /// Counts the runs, so that a step of an abandoned run finds itself stale.
    unsigned m_run = 0;
};

/*
 * Replaces the program's operator new and delete so that allocations raise a per-thread count and,
 * while a recording runs, are also grouped by call stack in a fixed table. Start clears the table
 * and makes the calling thread the one recorded; Checkpoint and DiscardSinceCheckpoint bracket a
 * stretch whose allocations may be taken back. Start leaves the journal alone, so a Checkpoint
 * comes between it and the first discard. Top pauses the recording, ranks the stacks and turns
 * their addresses into names. The table has no lock, so these calls belong on the recording
 * thread.
 */
#include "tests/support/allocation_counter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <thread>
#include <utility>

namespace {
// A thread-local count costs nothing under contention, unlike a shared atomic.
thread_local std::uint64_t tAllocations = 0;

// ---- attribution ----------------------------------------------------------------------------------
constexpr int kStackDepth = 32;
// Masking with kSites - 1 wraps an index without a division: 1025 & 1023 is 1. Another size would
// need a real modulo.
constexpr std::size_t kSites = 1024;  // a power of two: the table is probed by hash

// One distinct call stack, recognised by its hash alone. The count and bytes are totals over the
// allocations made from it.
struct SiteRecord {
    std::uint64_t hash = 0;  // 0: free
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    int depth = 0;
    std::array<void*, kStackDepth> frames{};
};

// Fixed storage: recording runs inside operator new and must not allocate.
struct SiteTable {
    std::array<SiteRecord, kSites> records;
    std::uint64_t unplaced = 0;
    // What was recorded since the checkpoint, so that it can be taken back.
    struct Entry {
        std::uint32_t record;
        std::uint64_t bytes;
    };
    // One entry per placed allocation, not per site, so a stack hit three times since the
    // checkpoint appears three times.
    std::array<Entry, 4096> journal;
    std::size_t journalLength = 0;
    bool journalFull = false;
    std::uint64_t unplacedAtCheckpoint = 0;
};

SiteTable& Table() {
    // Taken from calloc because operator new would lead back into the recorder. The zeroed memory
    // already reads as an empty table, since a hash of 0 marks a free slot. It is never released.
    static SiteTable* table = static_cast<SiteTable*>(std::calloc(1, sizeof(SiteTable)));
    return *table;
}

// Read on every allocation: a plain flag keeps the counter as cheap as it was while nobody records.
std::atomic<bool> gRecording{false};
// Set by Start. Other threads still raise their own counts while a recording runs, but leave the
// table untouched.
std::atomic<std::thread::id> gRecordingThread{};
// Stops recursion: an allocation through operator new while a stack is being recorded is counted
// but not recorded itself.
thread_local bool tInRecord = false;

std::uint64_t HashFrames(void* const* frames, int depth) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i) {
        // Xor followed by a multiplication makes the order of frames matter, so the same functions
        // called in another order form another site.
        hash ^= reinterpret_cast<std::uintptr_t>(frames[i]);
        hash *= 1099511628211ull;
    }
    // 0 means a free slot, so a stack that hashes to it is moved to 1.
    return hash == 0 ? 1 : hash;
}

void RecordSite(std::size_t size) {
    if (tInRecord || gRecordingThread.load(std::memory_order_relaxed) != std::this_thread::get_id()) return;
    tInRecord = true;
    std::array<void*, kStackDepth> frames{};
    const int depth = backtrace(frames.data(), kStackDepth);
    const std::uint64_t hash = HashFrames(frames.data(), depth);
    SiteTable& table = Table();
    bool placed = false;
    // Looks at no more than 64 neighbouring slots, which bounds the cost when the table fills up.
    // From slot 1020 it visits 1020 to 1023 and then 0 to 59. Slots are not freed during a
    // recording, so a free one proves that the stack is not stored further along.
    for (std::size_t probe = 0; probe < 64; ++probe) {
        SiteRecord& record = table.records[(hash + probe) & (kSites - 1)];
        if (record.hash == 0) {
            record.hash = hash;
            record.depth = depth;
            record.frames = frames;
        } else if (record.hash != hash) {
            continue;
        }
        ++record.count;
        record.bytes += size;
        placed = true;
        if (table.journalLength < table.journal.size()) {
            table.journal[table.journalLength++] = {
                static_cast<std::uint32_t>(&record - table.records.data()), size};
        } else {
            // The allocation stays counted in its site, but the stretch can no longer be undone,
            // and DiscardSinceCheckpoint will refuse.
            table.journalFull = true;
        }
        break;
    }
    if (!placed) ++table.unplaced;
    tInRecord = false;
}

void* CountedAllocate(std::size_t size) {
    // Counted before the memory is requested, so an attempt that ends in bad_alloc counts too.
    ++tAllocations;
    if (gRecording.load(std::memory_order_relaxed)) [[unlikely]]
        RecordSite(size);
    // malloc(0) may return null, which would be taken for a failure. The recorder has already been
    // given the size as requested.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    if (gRecording.load(std::memory_order_relaxed)) [[unlikely]]
        RecordSite(size);
    std::size_t alignment = static_cast<std::size_t>(align);
    if (size == 0) size = 1;
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at alignment
    // 64 become 163 / 64 * 64 = 128.
    size = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, size)) return p;
    throw std::bad_alloc();
}

// Keeps probe allocations observable: g++ at -O2 deletes new/delete pairs that do not escape.
std::atomic<void*> gProbeSink{nullptr};

// ---- naming the frames ----------------------------------------------------------------------------
// One addr2line run per module for all its addresses; without it (or without symbols) a frame reads
// "module+0xoffset". An address inside inlined code names the inlined functions too, innermost first.
struct FrameName {
    std::string module;
    std::uintptr_t offset = 0;
    std::vector<std::string> texts;
};

std::string Trimmed(const char* line) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Tells the address lines that addr2line prints under -a from function and location lines.
// "0x1a2b" passes, while a bare "0x" or any character that is no hex digit fails.
bool IsAddressLine(const std::string& line) {
    if (line.size() < 3 || line[0] != '0' || line[1] != 'x') return false;
    return std::all_of(line.begin() + 2, line.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Works in two passes: dladdr first gives each address a fallback text and sorts it under its
// module, then addr2line's answers replace the fallback where there are any.
void NameFrames(std::map<void*, FrameName>& names) {
    std::map<std::string, std::vector<void*>> byModule;
    for (auto& [address, name] : names) {
        Dl_info info{};
        // A return address points past its call: look up the call itself.
        void* call = static_cast<char*>(address) - 1;
        if (dladdr(call, &info) == 0 || info.dli_fname == nullptr) {
            char text[32];
            std::snprintf(text, sizeof text, "%p", address);
            name.texts = {text};
            continue;
        }
        name.module = info.dli_fname[0] != '\0' ? info.dli_fname : "/proc/self/exe";
        // The offset is measured from where the module is loaded, so a call 0x1234 bytes past the
        // base gives 0x1234 wherever the loader put it.
        name.offset =
            reinterpret_cast<std::uintptr_t>(call) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        char text[64];
        std::snprintf(text, sizeof text, "+0x%zx", static_cast<std::size_t>(name.offset));
        const char* slash = std::strrchr(name.module.c_str(), '/');
        name.texts = {std::string(slash != nullptr ? slash + 1 : name.module.c_str()) + text};
        byModule[name.module].push_back(address);
    }
    for (const auto& [module, addresses] : byModule) {
        std::string command = "addr2line -a -i -C -f -e '" + module + "'";
        for (void* address : addresses) {
            char text[32];
            std::snprintf(text, sizeof text, " 0x%zx", static_cast<std::size_t>(names[address].offset));
            command += text;
        }
        // If the tool cannot run, its output is simply empty, and the fallback texts stay in
        // place.
        command += " 2>/dev/null";
        std::FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) continue;
        // "0x<address>", then pairs of lines (function, file:line) until the next address.
        std::vector<std::string> lines;
        char line[4096];
        while (std::fgets(line, sizeof line, pipe) != nullptr) lines.push_back(Trimmed(line));
        pclose(pipe);
        std::size_t at = 0;
        for (void* address : addresses) {
            // Answers come in the order of the addresses asked for. Once the two fall out of step
            // the rest is dropped, so that no frame gets another's name.
            if (at >= lines.size() || !IsAddressLine(lines[at])) break;
            ++at;
            std::vector<std::string> texts;
            while (at + 1 < lines.size() && !IsAddressLine(lines[at])) {
                const std::string& function = lines[at];
                const std::string& where = lines[at + 1];
                // An unknown function is skipped altogether; a known one without a location keeps
                // its bare name.
                if (function != "??")
                    texts.push_back(function + (where.rfind("??", 0) == 0 ? "" : " at " + where));
                at += 2;
            }
            if (!texts.empty()) names[address].texts = std::move(texts);
        }
    }
}

// Frames of the counter itself (the recorder, the allocation, operator new) come first in a stack.
bool IsCounterFrame(const std::string& text) {
    // The counter's own functions are matched anywhere in the text, because a demangled name
    // carries its namespace in front. "operator new" must open the text, so a frame that only
    // mentions it further on does not match.
    return text.find("RecordSite") != std::string::npos ||
           text.find("CountedAllocate") != std::string::npos || text.rfind("operator new", 0) == 0 ||
           text.find("backtrace") != std::string::npos;
}
}  // namespace

namespace helixor::testing {
// Covers the calling thread only and is not reset here, so a caller compares two readings.
std::uint64_t ThreadAllocationCount() { return tAllocations; }

void AllocateForCounterProbe() {
    int* p = new int(7);
    gProbeSink.store(p, std::memory_order_release);
    delete static_cast<int*>(gProbeSink.exchange(nullptr, std::memory_order_acq_rel));
}

void AllocationSites::Start() {
    // Recording is switched off first so that the table is not written while it is cleared.
    Stop();
    SiteTable& table = Table();
    std::fill(table.records.begin(), table.records.end(), SiteRecord{});
    table.unplaced = 0;
    // The first backtrace loads the unwinder; let that happen outside the window.
    std::array<void*, 4> prime{};
    backtrace(prime.data(), static_cast<int>(prime.size()));
    gRecordingThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    gRecording.store(true, std::memory_order_release);
}

void AllocationSites::Checkpoint() {
    SiteTable& table = Table();
    table.journalLength = 0;
    table.journalFull = false;
    table.unplacedAtCheckpoint = table.unplaced;
}

// Replays the journal backwards in effect: a site at 5 with two entries since the checkpoint
// returns to 3. When the journal has overflowed it returns false and changes nothing.
bool AllocationSites::DiscardSinceCheckpoint() {
    SiteTable& table = Table();
    if (table.journalFull) return false;
    // A site emptied again keeps its stack with a count of zero; Top skips it.
    for (std::size_t i = 0; i < table.journalLength; ++i) {
        SiteRecord& record = table.records[table.journal[i].record];
        --record.count;
        record.bytes -= table.journal[i].bytes;
    }
    // With the journal emptied, a second discard in a row takes nothing more away.
    table.journalLength = 0;
    table.unplaced = table.unplacedAtCheckpoint;
    return true;
}

void AllocationSites::Stop() { gRecording.store(false, std::memory_order_release); }

bool AllocationSites::recording() { return gRecording.load(std::memory_order_acquire); }

std::uint64_t AllocationSites::unplaced() { return Table().unplaced; }

std::vector<AllocationSites::Site> AllocationSites::Top(int count, int depth) {
    const bool was = recording();
    Stop();  // naming the frames allocates
    SiteTable& table = Table();
    std::vector<const SiteRecord*> used;
    for (const SiteRecord& record : table.records) {
        if (record.hash != 0 && record.count > 0) used.push_back(&record);
    }
    std::sort(used.begin(), used.end(), [](const SiteRecord* a, const SiteRecord* b) {
        return a->count != b->count ? a->count > b->count : a->bytes > b->bytes;
    });
    // A negative count keeps all sites.
    if (count >= 0 && used.size() > static_cast<std::size_t>(count))
        used.resize(static_cast<std::size_t>(count));
    std::map<void*, FrameName> names;
    for (const SiteRecord* record : used) {
        // Indexing the map creates an entry for the address, so a frame shared by several stacks
        // is looked up just once.
        for (int i = 0; i < record->depth; ++i) names[record->frames[static_cast<std::size_t>(i)]];
    }
    NameFrames(names);
    std::vector<Site> sites;
    for (const SiteRecord* record : used) {
        Site& site = sites.emplace_back();
        site.count = record->count;
        site.bytes = record->bytes;
        bool inCounter = true;
        for (int i = 0; i < record->depth; ++i) {
            for (const std::string& text : names[record->frames[static_cast<std::size_t>(i)]].texts) {
                // Only the leading run of counter frames is dropped; after the first other frame,
                // later matches are kept.
                if (inCounter && IsCounterFrame(text)) continue;
                inCounter = false;
                // depth limits texts, not addresses: one address with two inlined functions can
                // use up three.
                if (static_cast<int>(site.frames.size()) < depth) site.frames.push_back(text);
            }
        }
    }
    // Resumes without clearing, so later allocations add to the same totals.
    if (was) gRecording.store(true, std::memory_order_release);
    return sites;
}

void AllocationSites::PrintTop(std::FILE* out, int count, int depth) {
    const std::vector<Site> sites = Top(count, depth);
    for (const Site& site : sites) {
        std::fprintf(out, "alloc site: %llu allocations, %llu bytes\n",
                     static_cast<unsigned long long>(site.count),
                     static_cast<unsigned long long>(site.bytes));
        for (const std::string& frame : site.frames) std::fprintf(out, "    %s\n", frame.c_str());
    }
    if (unplaced() > 0)
        std::fprintf(out, "alloc site: %llu more allocations had no room in the table\n",
                     static_cast<unsigned long long>(unplaced()));
}
}  // namespace helixor::testing

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
// The nothrow forms must report failure as null, so the bad_alloc is caught here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc both goes back through free, so the forms below can
// ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

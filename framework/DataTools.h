#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Error.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/SaveStore.h"
#include "tables/TableBlobs.h"

namespace KoroFramework {

// The entries every user of the device shares: they are used by their bare name, never with the
// user id.
namespace GlobalKey {
inline constexpr std::string_view MusicState = "MusicState";
inline constexpr std::string_view SoundState = "SoundState";
inline constexpr std::string_view LanguageSave = "LANGUAGESAVE";
inline constexpr std::string_view CanFullScreenAd = "CANFULLSCREENAD";
inline constexpr std::string_view DeviceID = "deviceID";
}  // namespace GlobalKey

// How saved state is written to the game's store (SaveStore), over raw keys (no user id):
//   - a structured value (a dictionary, a record, a single int, bool or date-time) is one MS-NRBF
//     stream of the whole value, stored as its Base64 text (standard alphabet, "=" padding, one
//     line);
//   - integers, floats and texts are stored directly.
//
// Two ways to read a structured value:
//   - LoadStruct: a missing key (its empty text is no stream), a text that is not Base64, a stream
//     that is not valid or names an unknown class, or a value of another type throws
//     engine::Error naming the key and the reason; nothing is logged.
//   - TryLoadStruct, for modules loading their state: the same failures are logged as errors,
//     the unreadable entry's text is kept under the key + ".unreadable" (so the next save of the
//     module cannot destroy it), and the caller goes on with its default. A later unreadable
//     text goes beside it, under ".unreadable.2", ".unreadable.3" and on, never over it.
// An entry of more than kMaxEntryBytes is unreadable without being decoded, and so is one that
// holds something other than its kind (a BLOB written by another program).
// Plain reads never fail on a missing key (0, 0, ""); an entry of another kind is unreadable and
// handled like a structured one (logged, kept aside, default returned).
class DataTools {
  public:
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";
    // The largest saved structure's Base64 text that is decoded (5,000 pigs take about 800 KB).
    static constexpr std::size_t kMaxEntryBytes = 4u << 20;

    // Encodes `data` and stores the text under `dataname`, replacing any earlier value. False
    // when the store refused the write (it logs why).
    template <class T>
    static bool SaveStruct(std::string_view dataname, const T& data) {
        return Store().SetString(dataname, engine::nrbf::EncodeBase64(data));
    }

    template <class T>
    static T LoadStruct(std::string_view dataname) {
        std::string text = Store().GetString(dataname);
        if (text.size() > kMaxEntryBytes) throw engine::Error(Unreadable(dataname, TooLarge(text.size())));
        auto result = engine::nrbf::DecodeBase64<T>(text);
        if (!result) throw engine::Error(Unreadable(dataname, result.Error()));
        return std::move(result).Value();
    }

    // Replaces `value` with the stored one and returns true; false, with `value` unchanged, when
    // the key is missing or its entry is unreadable (see above).
    template <class T>
    static bool TryLoadStruct(std::string_view dataname, T& value) {
        engine::Prefs::Kind kind = Store().KindOf(dataname);
        if (kind == engine::Prefs::Kind::None) return false;
        if (kind != engine::Prefs::Kind::String) {
            KeepUnreadable(dataname, kind == engine::Prefs::Kind::Other
                                         ? "the entry holds binary data, not a saved structure"
                                         : "the entry holds a number, not a saved structure");
            return false;
        }
        std::string text = Store().GetString(dataname);
        if (text.size() > kMaxEntryBytes) {
            KeepUnreadable(dataname, TooLarge(text.size()));
            return false;
        }
        auto result = engine::nrbf::DecodeBase64<T>(text);
        if (!result) {
            KeepUnreadable(dataname, result.Error());
            return false;
        }
        value = std::move(result).Value();
        return true;
    }

    static bool HasStruct(std::string_view dataname) { return Store().HasKey(dataname); }
    static void RemoveStruct(std::string_view dataname) { Store().DeleteKey(dataname); }

    // Plain entries.
    static bool SaveInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
    static bool SaveFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SaveString(std::string_view key, std::string_view value) {
        return Store().SetString(key, value);
    }
    static std::int32_t LoadInt(std::string_view key);
    static float LoadFloat(std::string_view key);
    static std::string LoadString(std::string_view key);

    // The packaged table blob "data/" + fileout: its key/row pairs in stored order (a row may be
    // null). A missing asset or a stream that is not the table's dictionary throws engine::Error.
    template <tables::TableRecord Rec>
    static auto LoadFromFile(std::string_view fileout) {
        return tables::TableBlobs::LoadFromFile<Rec>(fileout);
    }
    // Writes rows as the table's blob into `file` (the table compiler's output).
    template <tables::TableRecord Rec>
    static void SaveToFile(std::span<const Rec> rows, const std::filesystem::path& file) {
        tables::TableBlobs::SaveToFile<Rec>(rows, file);
    }

    // A data wipe: ends the module registry at once (so that no module loaded before can save
    // its old state back over the wipe), deletes every entry of the store, global ones included,
    // then broadcasts RELOADGAME so that the game reloads with fresh modules.
    static void WipeAll();

    // Logs that the entry under `key` cannot be read (`why`) and copies its text to
    // key + ".unreadable", or beside an earlier copy (".unreadable.2" and on); a text already
    // kept is not kept twice. The entry itself stays until its owner saves over it.
    static void KeepUnreadable(std::string_view key, const std::string& why);

  private:
    static engine::Prefs& Store() { return SaveStore::Prefs(); }
    static std::string Unreadable(std::string_view key, const std::string& why);
    static std::string TooLarge(std::size_t bytes);
    // The entry as text, whatever its kind.
    static std::string RawText(std::string_view key);
};

}  // namespace KoroFramework

#pragma once

#include <string>

#include "app/widgets/VQErrorLayerDelegate.h"

class JsonReader;
class VQErrorLayer;

// The notices of the start-up road and the options: an alert titled "お知らせ" with one OK button, on top of the
// running scene, that may carry a web address for its OK button to open.

inline constexpr auto kNoticeTitle = "お知らせ";
inline constexpr auto kLoadFailedText = "ゲームデータのロードに失敗しました。";
inline constexpr auto kTryAgainText = "エラーが発生しました。\nもう一度お試しください。";
inline constexpr auto kBadNicknameText = "名前に使用できない文字列が含まれています。";

/// Shows the notice; with a non-empty `url` its OK button will open it (see `openNoticeUrl`).
VQErrorLayer* showNoticeAlert(const std::string& text, VQErrorLayerDelegate* delegate, const std::string& url = "");
/// What the OK button of a notice does: opens the address that the notice carries, if any.
void openNoticeUrl(VQErrorLayer* alert, VQErrorLayerButtonType button);

/// The words of a refusal: the server's "error", or the load failure when it gives none.
std::string refusalText(const JsonReader& answer);
/// The same for a refused name, with our own words for the server's "nickname".
std::string nameRefusalText(const JsonReader& answer);
/// The notice of a refusal, carrying the answer's "url" for its OK button.
VQErrorLayer* showRefusal(const std::string& text, const JsonReader& answer, VQErrorLayerDelegate* delegate);

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

// What the LOVE time games share: the love-check questions, which the realtime server names only by number, and the
// places of the meeting-place game.

/// The server's question numbers ("qid") run from 0 to one below this.
inline constexpr std::size_t kLoveCheckQuestionCount = 70;

/// One love-check question and its two answers, written "first,second"; answer 0 is the text before the comma.
struct VQLoveCheckQuestion {
    std::string_view question;
    std::string_view answers;
};

inline constexpr std::array<VQLoveCheckQuestion, kLoveCheckQuestionCount> g_loveCheckQuestions{{
    {"初デートに行くならどこ？", "映画館,ショッピング"},
    {"好きな色は？", "赤,青"},
    {"季節で好きなのは？", "夏,冬"},
    {"休日はどっち派？", "アウトドア,インドア"},
    {"ペットを飼うなら？", "犬,猫"},
    {"好きな音楽は？", "ポップス,クラシック"},
    {"スポーツは見る方？する方？", "見る方,する方"},
    {"朝ご飯はどっち派？", "和食,洋食"},
    {"暑いのと寒いのどっちが我慢出来る？", "暑い,寒い"},
    {"旅行に行くなら？", "温泉,海外"},
    {"電話派？メール派？", "電話,メール"},
    {"子ども好き？", "好き,嫌い"},
    {"好きなテレビは？", "ドラマ,アニメ"},
    {"好きな映画は？", "恋愛映画,アクション映画"},
    {"遊びにいくなら？", "山,海"},
    {"ディナーのメインは魚派？肉派？", "魚,肉"},
    {"最初の一杯は？", "ビール,ウーロン茶"},
    {"相手がデートの待ち合わせにこない場合、どうする？", "もうしばらく待ってみる,あきらめて帰る"},
    {"宝くじで高額当選したら？", "投資,寄付"},
    {"目玉焼きにかけるのは？", "醤油,ソース"},
    {"恋人に求める条件は？", "容姿,性格"},
    {"徒歩10分、歩ける？", "歩く,歩けない"},
    {"なくして困るものは？", "携帯,財布"},
    {"願いが叶うなら？", "不老不死,タイムスリップ"},
    {"運命の赤い糸を？", "信じる,信じない"},
    {"子どもは何人欲しい？", "1〜3人,3人以上"},
    {"将来、住むなら？", "田舎,都会"},
    {"よく飲む飲み物は？", "お茶,コーヒー"},
    {"あこがれのシチュエーションは？", "壁ドン！,タイタニック"},
    {"得意科目は？", "文系,理系"},
    {"一目惚れする？", "する！,しない"},
    {"付き合ってみたい職業は？", "医者,ミュージシャン"},
    {"大事なのは？", "仕事,プライベート"},
    {"携帯にロックは？", "かける,かけない"},
    {"普段の自分の服装は？", "カジュアル系,フォーマル系"},
    {"２人で出かけた時は？", "手をつなぐ,腕を組む"},
    {"霊感がある？", "ある！,ない"},
    {"スイーツ好き？", "好き,苦手"},
    {"カレーの味は？", "甘口,辛口"},
    {"寝る時の格好は？", "パジャマ,ジャージ"},
    {"好きな食べ物は先に食べる？後に食べる？", "先に食べる,後に食べる"},
    {"楽しみなイベントは？", "クリスマス,誕生日"},
    {"旅行で重要なのは？", "食事,部屋"},
    {"自分の考え方は？", "ポジティブ,ネガティブ"},
    {"夢は覚えている方？", "覚えている,覚えていない"},
    {"買いたいものを見つけた時は？", "即決して買う,一旦考える"},
    {"「◯人」に入る漢字は？", "恋,変"},
    {"好きな本は？", "マンガ,小説"},
    {"寝る時は電気を付ける？", "付ける,真っ暗"},
    {"人生で一度はやってみたいことは？", "宇宙旅行,オリンピックで金メダル"},
    {"ごちそうといえば？", "ステーキ,お寿司"},
    {"恋人が作ってくれた料理がまずかったら？", "食べる,食べない"},
    {"好きなお花は？", "バラ,ひまわり"},
    {"異性の友情は？", "あり,なし"},
    {"恋人と飲みにいくなら？", "おしゃれなバー,気軽な居酒屋"},
    {"告白にメールはあり？なし？", "あり,なし"},
    {"恋人がいても自分の時間がほしい", "Yes,No"},
    {"恋愛と結婚は？", "別,一緒"},
    {"恋人に携帯の中を見たいと言われたら？", "見せる,見せない"},
    {"辛いと思う恋愛は？", "遠距離恋愛,年の差恋愛"},
    {"デートの時、恋人がどこに座ると落ち着く？", "向かい合わせ,カウンター"},
    {"周りからよく中身と外見にギャップがあると言われる", "Yes,No"},
    {"恋人に嘘をつくのは？", "あり,なし"},
    {"理想の夫婦関係は？", "亭主関白,かかあ天下"},
    {"一週間食べ続けるとしたら？", "ラーメン,カレー"},
    {"好きな香りは？", "フローラル系,オリエンタル系"},
    {"苦手なのは？", "お化け屋敷,ジェットコースター"},
    {"貰って嬉しいのは？", "花束,商品券"},
    {"お風呂の温度は？", "熱め,ぬるめ"},
    {"結婚式を挙げるなら？", "和風,洋風"},
}};

/// The question the server names by `qid`; nothing for a number outside the table.
inline std::optional<VQLoveCheckQuestion> loveCheckQuestion(int qid) {
    if (qid < 0 || static_cast<std::size_t>(qid) >= kLoveCheckQuestionCount) return std::nullopt;
    return g_loveCheckQuestions[static_cast<std::size_t>(qid)];
}

/// The places of the meeting-place game by number: 0 none, 1 the cafe, 2 the park, 3 the station. The game lines
/// its place buttons up on their x.
inline constexpr std::array<engine::Point, 4> g_meetingPlaces{{{0, 0}, {25, 65}, {193, 65}, {361, 65}}};

#pragma once

#include "api/records/JsonReader.h"
#include "api/records/VQBridalPlayer.h"
#include "api/records/VQFriends.h"
#include "friends/hub/FriendSort.h"

// The friend screens' readings of the server's answers, and the player's own record that leads their lists.

/// The player's own card of the friends hub, from the account and the current life; index 0.
VQBridalPlayer* ownPartnerRecord();
/// The player's own entry of the friend list, from the account and the current life.
VQFriendData* ownFriendRecord();

/// The hub's partner list: the player's own record, then each of "partnerlist" numbered from 1. Nothing at all,
/// not even the own record, when the list is empty.
VQPartnerList readPartners(const JsonReader& answer);

/// The profiles of "friendlist", without the application flag.
VQFriendList readFriendProfiles(const JsonReader& answer);

/// Replaces the friend list of `g_oFriends` by the player's own entry and the answer's "friendlist"; an empty list
/// leaves it empty, without the own entry. The received applications are left alone.
void refreshFriendList(const JsonReader& answer);

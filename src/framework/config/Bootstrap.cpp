/*
 * Reads the shared names and pictures from two JSON files once, at construction, and then answers
 * look-ups from memory. A missing file or bad field throws `ConfigError` out of the constructor.
 * The minimum counts given here are what let later code index without checking.
 */
#include "framework/config/Bootstrap.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

Bootstrap::Bootstrap() : botNames(ConfigNode::Load("config/bot_names.json")["ArrayName"].Strings(4)) {
    const ConfigNode config = ConfigNode::Load("config/bootstrap.json");
    infiHeartIconSprite = config["infiHeartIconSprite"].String();
    rewardChestSprites = config["rewardChestSprites"].Strings(5);
    rankIconSprites = config["rankIconSprites"].Strings(3);
    clanLogoSpriteList = config["clanLogoSpriteList"].Strings();
    noneClanLogoSprite = config["noneClanLogoSprite"].String();
    const auto readPack = [](const ConfigNode& pack) {
        return ChestSpritePack{pack["chestType"].Enum<ChestType>(), pack["id"].Int(),
                               pack["sprites"].Strings(3)};
    };
    // At least one pack is required, since `GetChestSpritePack` falls back on the first.
    chestPacks_ = config["chestPacks"].List(readPack, 1);
}

QString Bootstrap::GetClanLogoSprite(int logoId) const {
    // With three logos, ids 0 to 2 are in the list; -1 and 3 give the no-clan logo.
    return logoId >= 0 && logoId < std::ssize(clanLogoSpriteList) ? clanLogoSpriteList[logoId]
                                                                  : noneClanLogoSprite;
}

// The reference points into this object. If two packs share a type and id, the earlier one wins.
const ChestSpritePack& Bootstrap::GetChestSpritePack(ChestType type, int id) const {
    for (const ChestSpritePack& pack : chestPacks_)
        if (pack.chestType == type && pack.id == id)
            return pack;
    return chestPacks_.front();
}

} // namespace brivane

#pragma once

#include <QString>

#include <vector>

namespace brivane {

enum class ChestType { Default, Race, Star, Building };

/// The drawings of one chest, back to front: the open lid, the body and the closed lid.
struct ChestSpritePack {
    ChestType chestType = ChestType::Default;
    int id = 0;
    std::vector<QString> sprites;
};

/// The catalogue of pictures and names that several features share. A picture is an art name.
class Bootstrap {
public:
    Bootstrap();

    /// The no-clan logo for an id that is not in the list.
    QString GetClanLogoSprite(int logoId) const;
    /// The first pack when none matches.
    const ChestSpritePack& GetChestSpritePack(ChestType type, int id) const;

    std::vector<QString> botNames;
    QString infiHeartIconSprite;
    /// Third, second and first place, then places 4 to 10 and 11 to 20.
    std::vector<QString> rewardChestSprites;
    /// By rank, counted from 0.
    std::vector<QString> rankIconSprites;
    std::vector<QString> clanLogoSpriteList;
    QString noneClanLogoSprite;

private:
    std::vector<ChestSpritePack> chestPacks_;
};

} // namespace brivane

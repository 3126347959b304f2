import QtQuick
import Brivane.Framework

Row {
    id: root

    // The rows of the first, second and third place.
    required property var places

    signal userClicked(string userId, point position)
    signal chestClicked(int rank, point position)

    spacing: 14

    Repeater {
        model: [1, 0, 2]

        UITopRank {
            required property int modelData

            step: modelData
            row: root.places[step]
            onUserClicked: position => root.userClicked(row.player.userId, position)
            onChestClicked: position => root.chestClicked(row.rank, position)
        }
    }
}

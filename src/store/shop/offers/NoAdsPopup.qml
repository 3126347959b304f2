import QtQuick
import Brivane.Framework

OfferPopup {
    pitch: "Pay once, keep it forever."
    extras: Repeater {
        model: ["No breaks between levels", "No banner under the board", "Reward videos stay optional"]

        Well {
            id: line

            required property string modelData

            width: 748
            height: 104

            Art {
                x: 26
                anchors.verticalCenter: parent.verticalCenter
                name: "art/kit/check"
                size: 68
            }
            Label {
                x: 116
                height: parent.height
                text: line.modelData
                size: 48
            }
        }
    }
}

import QtQuick

// Green goes forward, orange offers, red closes. It greys out when disabled.
ZLButton {
    id: root

    property string text
    property string icon
    // A picture after the text, such as the coin that a "+200" pays.
    property string trailingIcon
    property var tone: Theme.green
    property int textSize: Math.min(height * 0.44, 76)
    property real iconSize: height * 0.56

    width: 520
    height: 150

    Slab {
        id: slab

        anchors.fill: parent
        tone: root.enabled ? root.tone : Theme.grey
        radius: Math.min(height * 0.36, 60)
        lip: Math.min(height * 0.09, 13)
        glossy: true
        shadow: true

        Row {
            anchors.centerIn: parent
            spacing: 14

            Art {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                name: root.icon
                size: root.iconSize
            }

            Title {
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 3
                visible: root.text !== ""
                width: Math.min(implicitWidth, root.width - 44 - (picture.visible ? picture.width + 14 : 0)
                                                - (trailing.visible ? trailing.width + 14 : 0))
                text: root.text
                size: root.textSize
                outlineColor: slab.tone.lip
            }

            Art {
                id: trailing

                anchors.verticalCenter: parent.verticalCenter
                visible: root.trailingIcon !== ""
                name: root.trailingIcon
                size: root.iconSize
            }
        }
    }
}

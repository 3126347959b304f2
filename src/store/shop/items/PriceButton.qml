import QtQuick
import Brivane.Framework

Button {
    required property var shopItem

    objectName: "buy"
    text: shopItem.price.text
    textSize: height * 0.5
}

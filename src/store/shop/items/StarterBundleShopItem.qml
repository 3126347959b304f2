import QtQuick
import Brivane.Framework

ShopItem {
    tone: Theme.orange
}

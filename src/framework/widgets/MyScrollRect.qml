import QtQuick

// A vertical list that reuses its rows. Inside a pager, sideways drags turn the page instead.
ListView {
    // 0 is the bottom and 1 the top.
    function scrollTo(verticalNormalizedPosition: real) {
        if (verticalNormalizedPosition <= 0)
            positionViewAtEnd();
        else if (verticalNormalizedPosition >= 1)
            positionViewAtBeginning();
        else
            contentY = originY + Math.max(contentHeight - height, 0) * (1 - verticalNormalizedPosition);
    }

    clip: true
    reuseItems: true
    spacing: 16
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    flickDeceleration: 4000
    maximumFlickVelocity: 6000
}

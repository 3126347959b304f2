import QtQuick

RewardStage {
    raysOffset: -60
}

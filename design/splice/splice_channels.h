// The web channels a directly welded splice leaves in place. Private to
// design/splice.
#pragma once

/// The "Web Splice" sections of permanent channels: on the upper column,
/// then on the lower, the channels' welds or bolts to that column web (the
/// web plate sections when the splice carries a horizontal shear), bolt
/// bearing and block shear on a bolted side, and the channels in tension.
/// Fwt and Fwc are the web forces in tension and compression, F the larger;
/// forces per channel share them among ColSplice.nNumChannels channels (a
/// count of 0 leaves every channel force at 0). Report lines only.
void SpliceChannelCapacity(float Fwt, float Fwc, float F);

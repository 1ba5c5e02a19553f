import { VoiceScreen } from '@/components/voice/voice-screen';

export default function Page() {
  return <VoiceScreen />;
}

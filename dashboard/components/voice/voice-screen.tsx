'use client';

import { useEffect, useRef, useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { useSettingsSave } from '@/components/settings/use-settings-save';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { formatPhone } from '@/lib/phone';
import { route } from '@/lib/routes';
import type { WorkspaceSettings } from '@/lib/settings/types';
import { defaultVoiceFor, type VoiceCatalogEntry, type VoiceGender } from '@/lib/voice/catalogue';
import { engineLabel } from '@/lib/voice/engines';
import { agentNumber, hasAgentNumber } from '@/lib/voice/number-card';
import { personaOf, type VoicePersonaId } from '@/lib/voice/personas';
import type { ChannelsReply, ReportSummary, TestCallReply } from '@/lib/voice/types';
import {
  canSaveGreeting,
  choiceFromSettings,
  DEFAULT_VOICE_CHOICE,
  ownerPhone,
  shownGreeting,
  voiceSaveBody,
  type VoiceChoice,
} from '@/lib/voice/voice-choice';
import { DeliveryCheckbox } from './delivery-checkbox';
import { EnginePanel } from './engine-panel';
import { ForwardingDialog } from './forwarding-dialog';
import { GREETING_ITEM, GreetingSection } from './greeting-section';
import { HandOffRules } from './hand-off-rules';
import { LifelikeVoicePanel } from './lifelike/lifelike-voice-panel';
import { personaItem, PersonaCards } from './persona-cards';
import { PhraseRules } from './phrase-rules';
import { SamplePhrases } from './sample-phrases';
import { SetupHelpCard } from './setup-help-card';
import { useVoicePreviewPlayer } from './use-voice-preview-player';
import { catalogItem, VoiceChoiceSection } from './voice-choice-section';
import { VoiceNumberCard } from './voice-number-card';
import { VoiceStats } from './voice-stats';

const ONCE = { revalidateOnFocus: false, shouldRetryOnError: false } as const;
const CHANNELS_KEY = '/v1/dashboard/channels';
const REPORTS_KEY = '/v1/dashboard/reports';
const NO_SETTINGS: WorkspaceSettings = {};

/** What callers hear when Ruvo answers: the number, the voice, the greeting, the style and the phrase rules. */
export function VoiceScreen() {
  const toast = useToast();
  const user = useUser();
  const { data: record } = useDashboardSettings({ shouldRetryOnError: false });
  const { data: channels } = useSWR<ChannelsReply>(CHANNELS_KEY, fetchKey, ONCE);
  const { data: reports, isLoading: reportsLoading } = useSWR<ReportSummary>(REPORTS_KEY, fetchKey, ONCE);
  const settings = record?.settings ?? NO_SETTINGS;

  const [choice, setChoice] = useState<VoiceChoice>(DEFAULT_VOICE_CHOICE);
  const [draft, setDraft] = useState<string | null>(null);
  const [applied, setApplied] = useState(false);
  const [forwardingOpen, setForwardingOpen] = useState(false);
  const [calling, setCalling] = useState(false);
  const callingRef = useRef(false);
  const voiceSaver = useSettingsSave();
  const greetingSaver = useSettingsSave();
  const player = useVoicePreviewPlayer({ persona: choice.persona, voiceId: choice.voiceId });

  // The saved choices arrive once; later refetches leave what the owner picked here alone.
  useEffect(() => {
    if (applied || !record) return;
    setChoice((current) => choiceFromSettings(record.settings ?? NO_SETTINGS, current));
    setApplied(true);
  }, [applied, record]);

  const support = deployment.mailboxes.support;
  const saveFallback = `Try again in a moment or email ${support}`;
  const number = agentNumber(channels?.phone_numbers);
  const present = hasAgentNumber(number);
  const formattedNumber = present ? formatPhone(number.phone_number ?? '') : '';
  const businessPhone = settings.business_phone ?? record?.client?.business_phone;
  const greeting = shownGreeting(draft, applied ? settings : NO_SETTINGS, choice.persona);
  const engine = engineLabel(player.engine);

  const saveVoice = (next: VoiceChoice) => {
    setChoice(next);
    void voiceSaver.save(voiceSaveBody(next), {
      success: {
        kind: 'success',
        title: 'Voice saved',
        description: 'Callers will hear this on the next call. Cloning stays off.',
      },
      errorTitle: "Couldn't save voice",
      errorFallback: saveFallback,
    });
  };

  const saveGreeting = async () => {
    if (greetingSaver.saving) return;
    const text = greeting.trim();
    if (!text) {
      toast({
        kind: 'warn',
        title: "Greeting can't be empty",
        description: 'Type the line you want Ruvo to say first.',
      });
      return;
    }
    const outcome = await greetingSaver.save(
      { voice_greeting: text, voice_persona: choice.persona },
      {
        success: {
          kind: 'success',
          title: 'Greeting saved',
          description: 'Ruvo will use the new opener on the next call.',
        },
        errorTitle: "Couldn't save greeting",
        errorFallback: saveFallback,
      },
    );
    if (outcome.status === 'saved') setDraft(null);
  };

  const pickPersona = (persona: VoicePersonaId) => {
    setChoice((current) => ({ ...current, persona }));
    if (player.previewUnavailable()) return;
    const item = personaItem(persona);
    if (player.playingId === item) {
      player.stop();
      return;
    }
    const style = personaOf(persona);
    player.speak(style.greeting, { id: item, persona, voiceId: choice.voiceId, onError: player.previewFailed });
    toast({ kind: 'info', title: `Previewing · ${style.label}`, description: `Voice style changed · ${engine}` });
  };

  const hearGreeting = () => {
    if (player.previewUnavailable()) {
      toast({
        kind: 'warn',
        title: 'Preview unavailable in this browser',
        description: `Dial ${formattedNumber || 'your Ruvo number'} to hear Ruvo answer for real, or use Call my phone.`,
      });
      return;
    }
    player.speak(greeting, {
      id: 'greeting-preview',
      persona: choice.persona,
      voiceId: choice.voiceId,
      onError: player.previewFailed,
    });
    toast({
      kind: 'info',
      title: 'Playing the greeting here',
      description: `Preview only, not a phone call · ${engine}`,
    });
  };

  const callMyPhone = async () => {
    if (callingRef.current) return;
    const phone = ownerPhone(user?.phone, settings);
    if (!phone) {
      toast({
        kind: 'warn',
        title: 'No phone number on your account',
        description: 'Add your mobile on Settings → Your profile, or set the owner alert phone.',
      });
      return;
    }
    callingRef.current = true;
    setCalling(true);
    try {
      const reply = await api.placeVoiceTestCall<TestCallReply>();
      toast({
        kind: 'success',
        title: 'Calling your phone',
        description: `Answer ${formatPhone(reply?.to || phone)} to hear the greeting.`,
      });
    } catch (error) {
      toast({
        kind: 'error',
        title: "Couldn't place the test call",
        description: apiMessageOr(error, 'Please try again.'),
      });
    } finally {
      callingRef.current = false;
      setCalling(false);
    }
  };

  const pickGender = (gender: VoiceGender) => saveVoice({ ...choice, gender, voiceId: defaultVoiceFor(gender).id });
  const pickVoice = (voice: VoiceCatalogEntry) => saveVoice({ ...choice, gender: voice.gender, voiceId: voice.id });
  const playSample = (voice: VoiceCatalogEntry) =>
    player.previewItem(catalogItem(voice.id), voice.sampleText, voice.label);

  return (
    <PageContainer data-screen="voice">
      <PageHeaderWithNext
        pathname={route('voice').path}
        eyebrow="Phone"
        title="Voice"
        kicker="What customers actually hear when Ruvo answers the phone."
        action={
          <>
            <Button kind="ghost" onClick={() => setForwardingOpen(true)}>
              Watch how
            </Button>
            <Button kind="ghost" onClick={hearGreeting}>
              Hear the greeting
            </Button>
            <Button onClick={() => void callMyPhone()} disabled={calling}>
              {calling ? 'Calling…' : 'Call my phone'}
            </Button>
          </>
        }
      />
      <VoiceNumberCard
        number={present ? number : null}
        businessPhone={typeof businessPhone === 'string' ? businessPhone : null}
        callsCaught={reports?.calls_caught}
        onWatchHow={() => setForwardingOpen(true)}
      />
      <VoiceStats reports={reports} loading={reportsLoading} />
      <VoiceChoiceSection
        gender={choice.gender}
        voiceId={choice.voiceId}
        saving={voiceSaver.saving}
        playingId={player.playingId}
        onGender={pickGender}
        onVoice={pickVoice}
        onSample={playSample}
      />
      <DeliveryCheckbox
        checked={choice.naturalVoice}
        disabled={voiceSaver.saving}
        onChange={(naturalVoice) => saveVoice({ ...choice, naturalVoice })}
      />
      <Disclosure summary="Audio engine" className="ruvo-ledger p-4 md:p-5">
        <EnginePanel player={player} persona={choice.persona} greeting={greeting} />
        <LifelikeVoicePanel />
      </Disclosure>
      <GreetingSection
        text={greeting}
        onChange={setDraft}
        canReset={draft !== null}
        onReset={() => setDraft(null)}
        canSave={canSaveGreeting(draft, applied ? settings : NO_SETTINGS, choice.persona)}
        saving={greetingSaver.saving}
        onSave={() => void saveGreeting()}
        playing={player.playingId === GREETING_ITEM}
        onPreview={() => player.previewItem(GREETING_ITEM, greeting, 'Greeting')}
      />
      <Disclosure summary="Voice style and phrase rules" className="ruvo-ledger p-4 md:p-5">
        <div className="flex flex-col gap-8">
          <PersonaCards persona={choice.persona} playingId={player.playingId} onPick={pickPersona} />
          <SamplePhrases playingId={player.playingId} onPreview={player.previewItem} />
          <PhraseRules />
          <HandOffRules />
        </div>
      </Disclosure>
      <SetupHelpCard businessName={record?.client?.name} />
      <ForwardingDialog
        open={forwardingOpen}
        onClose={() => setForwardingOpen(false)}
        number={present ? number : null}
      />
    </PageContainer>
  );
}

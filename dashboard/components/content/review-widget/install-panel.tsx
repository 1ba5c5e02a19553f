'use client';

import { useRef, useState } from 'react';
import { ExternalLink } from '@/components/forms/external-link';
import { Button } from '@/components/ui/button';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { useToast } from '@/components/ui/toast';
import { cn } from '@/lib/cn';
import { deployment } from '@/lib/deployment';
import {
  doneForYouLine,
  doneForYouMailto,
  INSTALL_TABS,
  installVideo,
  ruvoSiteButtonLabel,
  type InstallTab,
  type InstallTabId,
} from '@/lib/content/review-widget/install';
import type { ReviewWidgetSettings } from '@/lib/content/types';
import { InstructionsForm } from './instructions-form';
import { ShareLinkDisclosure } from './share-link-disclosure';
import { WordPressTab } from './wordpress-tab';

function Steps({ steps }: { steps: readonly string[] }) {
  return (
    <ol className="flex list-decimal flex-col gap-1.5 pl-5 text-body text-ruvo-text">
      {steps.map((step) => (
        <li key={step}>{step}</li>
      ))}
    </ol>
  );
}

/** The tab's how-to video beside its steps; with motion off, the still poster instead of the video. */
function Guide({ tab }: { tab: InstallTab }) {
  const reduced = useReducedMotion();
  const video = installVideo(tab.id);
  if (!video) return <Steps steps={tab.steps} />;
  return (
    <div className="grid gap-4 md:grid-cols-2">
      {reduced ? (
        <figure className="flex flex-col gap-1.5">
          <img src={video.poster} alt={video.title} className="w-full rounded-(--radius-md)" />
          <figcaption className="text-label text-ruvo-text-secondary">Static steps — motion is off.</figcaption>
        </figure>
      ) : (
        <video
          controls
          preload="none"
          poster={video.poster}
          title={video.title}
          aria-label={video.title}
          className="w-full rounded-(--radius-md)"
        >
          <source src={video.src} type="video/mp4" />
          <track kind="captions" src={video.captions} srcLang="en" label="English" default />
        </video>
      )}
      <Steps steps={tab.steps} />
    </div>
  );
}

/** "Add to your website": one tab per way of putting the widget on a site. */
export function InstallPanel({
  settings,
  hasPack,
  shareLink,
  doneForYouDollars,
  planTier,
  saveNow,
}: {
  settings: ReviewWidgetSettings;
  hasPack: boolean;
  shareLink: string;
  doneForYouDollars: number;
  planTier: string;
  saveNow: (patch: Partial<ReviewWidgetSettings>) => Promise<boolean>;
}) {
  const toast = useToast();
  const [chosen, setChosen] = useState<InstallTabId>('ruvo');
  const adding = useRef(false);
  const [addingShown, setAddingShown] = useState(false);
  const tab = INSTALL_TABS.find((entry) => entry.id === chosen) ?? INSTALL_TABS[0]!;
  const fee = doneForYouLine(doneForYouDollars, planTier);

  async function addToRuvoSite() {
    if (adding.current) return;
    adding.current = true;
    setAddingShown(true);
    try {
      if (!(await saveNow({ installed_on_ruvo_site: true }))) return;
      toast(
        hasPack
          ? {
              kind: 'success',
              title: 'Added to your Ruvo site',
              description: 'The reviews block will be included when you download or publish.',
            }
          : {
              kind: 'success',
              title: 'Ready for your Ruvo site',
              description: 'Build your site above, then download or publish it.',
            },
      );
    } finally {
      adding.current = false;
      setAddingShown(false);
    }
  }

  return (
    <div className="flex flex-col gap-4" data-widget-install="">
      <h3 className="ruvo-eyebrow">Add to your website</h3>
      <div role="group" aria-label="Install the widget on" className="flex flex-wrap gap-2">
        {INSTALL_TABS.map((entry) => (
          <button
            key={entry.id}
            type="button"
            aria-pressed={entry.id === chosen}
            onClick={() => setChosen(entry.id)}
            className={cn(
              'min-h-11 rounded-(--radius-md) border px-3 text-body',
              entry.id === chosen
                ? 'border-ruvo-brass bg-ruvo-brass-soft text-ruvo-text'
                : 'border-ruvo-border-bright text-ruvo-text-secondary hover:text-ruvo-text',
            )}
          >
            {entry.title}
          </button>
        ))}
      </div>
      <p className="text-body text-ruvo-text-secondary">{tab.summary}</p>
      <Guide tab={tab} />
      {tab.id === 'ruvo' ? (
        <Button onClick={() => void addToRuvoSite()} disabled={addingShown} className="self-start">
          {ruvoSiteButtonLabel(settings.installed_on_ruvo_site, hasPack)}
        </Button>
      ) : null}
      {tab.id === 'wordpress' ? <WordPressTab /> : null}
      {tab.id === 'wix' || tab.id === 'squarespace' ? (
        <>
          {tab.helpUrl ? <ExternalLink href={tab.helpUrl}>Official help for this step</ExternalLink> : null}
          <ShareLinkDisclosure link={shareLink} />
        </>
      ) : null}
      {tab.id === 'other' ? (
        <>
          <InstructionsForm />
          <ShareLinkDisclosure link={shareLink} />
          <div className="ruvo-glass flex flex-col gap-2 p-4" data-done-for-you="">
            <h4 className="font-semibold text-ruvo-text">Done-for-you</h4>
            {fee ? <p className="text-body text-ruvo-text-secondary">{fee}</p> : null}
            <a
              href={doneForYouMailto(deployment.mailboxes.support)}
              className="font-medium text-ruvo-brass hover:underline"
            >
              Request Done-for-you setup
            </a>
          </div>
        </>
      ) : null}
    </div>
  );
}

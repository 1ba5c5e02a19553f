'use client';

import { useEffect, useRef, useState } from 'react';
import { useSWRConfig } from 'swr';
import { ExternalLink } from '@/components/forms/external-link';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { messageOr } from '@/lib/content/error-text';
import { WORDPRESS_KEY } from '@/lib/content/keys';
import { packDownloadName, packHtml, packMarkdown } from '@/lib/content/pack-export';
import { SITE_PLATFORMS, sitePlatform, type SitePlatform } from '@/lib/content/publish-platforms';
import { DISCONNECTED_WORDPRESS, type StarterPack, type StarterPage, type WordPressLink } from '@/lib/content/types';
import { WORDPRESS_DONE, WORDPRESS_FAILED, wordpressView, type WordPressAction } from '@/lib/content/wordpress-state';
import { saveDownload } from '@/lib/list-tools/save-download';
import { WordPressConnectForm, type WordPressConnectValues } from '../wordpress/wordpress-connect-form';

export interface PublishPanelProps {
  pack: StarterPack;
  pages: readonly StarterPage[];
  reviewsBlock?: string;
}

/** Getting the pages onto the owner's site: copy or download them, or push them to WordPress as one page. */
export function PublishPanel({ pack, pages, reviewsBlock }: PublishPanelProps) {
  const toast = useToast();
  const { mutate } = useSWRConfig();
  const [link, setLink] = useState<WordPressLink>(DISCONNECTED_WORDPRESS);
  const [platform, setPlatform] = useState<SitePlatform['id']>('wordpress');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);

  useEffect(() => {
    let current = true;
    api
      .wordpressStatus<WordPressLink>()
      .then((reply) => {
        if (current && reply && typeof reply === 'object') setLink({ ...DISCONNECTED_WORDPRESS, ...reply });
      })
      .catch(() => {
        // the connect form stays
      });
    return () => {
      current = false;
    };
  }, []);

  async function run(action: WordPressAction | 'connect', request: () => Promise<WordPressLink>): Promise<boolean> {
    if (busyRef.current) return false;
    busyRef.current = true;
    setBusy(true);
    setError('');
    try {
      const reply = { ...DISCONNECTED_WORDPRESS, ...(await request()) };
      setLink(reply);
      void mutate(WORDPRESS_KEY, reply, { revalidate: false });
      toast({ kind: 'success', title: WORDPRESS_DONE[action] });
      return true;
    } catch (failure) {
      const message = messageOr(failure, WORDPRESS_FAILED);
      setError(message);
      toast({ kind: 'error', title: 'Couldn’t update WordPress', description: message });
      return false;
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  }

  const push = () => run('push', () => api.wordpressPush<WordPressLink>(pack.business_name || undefined));
  const ACTIONS: Record<WordPressAction, () => Promise<boolean>> = {
    push,
    'publish-live': () => run('publish-live', () => api.wordpressPublishLive<WordPressLink>()),
    disconnect: () => run('disconnect', () => api.wordpressDisconnect<WordPressLink>()),
  };
  const connect = (values: WordPressConnectValues) =>
    run('connect', () => api.wordpressConnect<WordPressLink>({ ...values }));

  async function copyHtml() {
    try {
      await navigator.clipboard.writeText(packHtml(pack.business_name, pages, reviewsBlock));
      toast({ kind: 'success', title: 'HTML copied' });
    } catch {
      toast({ kind: 'error', title: 'Couldn’t copy', description: 'Select the HTML and copy it yourself.' });
    }
  }

  function download() {
    const file = new Blob([packMarkdown(pages)], { type: 'text/markdown' });
    saveDownload(file, packDownloadName(pack.business_name));
    toast({
      kind: 'success',
      title: 'Downloaded',
      description: 'Paste the pages into your website or send them to your web person.',
    });
  }

  function choose(id: SitePlatform['id']) {
    setPlatform(id);
    setError('');
  }

  const chosen = sitePlatform(platform);
  const view = wordpressView(link);
  return (
    <section aria-label="Publish" className="flex flex-col gap-4" data-publish-panel="">
      <div className="flex flex-wrap gap-2">
        <Button kind="ghost" onClick={() => void copyHtml()}>
          Copy HTML
        </Button>
        <Button kind="ghost" onClick={download}>
          Download
        </Button>
        <Button
          disabled={busy}
          onClick={() => {
            choose('wordpress');
            if (link.connected) void push();
          }}
        >
          Push to my website
        </Button>
      </div>
      <div className="flex flex-col gap-2">
        <h3 className="ruvo-eyebrow">Your website</h3>
        <div role="group" aria-label="Your website" className="flex flex-wrap gap-2">
          {SITE_PLATFORMS.map((item) => (
            <button
              key={item.id}
              type="button"
              aria-pressed={item.id === chosen.id}
              onClick={() => choose(item.id)}
              className="min-h-11 rounded-full border border-ruvo-border-bright px-3 text-label text-ruvo-text aria-pressed:border-ruvo-brass aria-pressed:bg-ruvo-brass-soft"
            >
              {item.label}
            </button>
          ))}
        </div>
      </div>
      {chosen.id !== 'wordpress' ? (
        <div className="flex flex-col gap-2" data-platform-steps={chosen.id}>
          <p className="text-body text-ruvo-text">{chosen.summary}</p>
          <ol className="list-decimal pl-5 text-body text-ruvo-text-secondary">
            {chosen.steps.map((step) => (
              <li key={step}>{step}</li>
            ))}
          </ol>
        </div>
      ) : view.state === 'disconnected' ? (
        <WordPressConnectForm busy={busy} onConnect={connect} />
      ) : (
        <div className="flex flex-col gap-3" data-wordpress-state={view.state}>
          <p className="text-body text-ruvo-text">{view.message}</p>
          {view.links.length > 0 ? (
            <div className="flex flex-wrap gap-3">
              {view.links.map((item) => (
                <ExternalLink key={item.label} href={item.href}>
                  {item.label}
                </ExternalLink>
              ))}
            </div>
          ) : null}
          <div className="flex flex-wrap gap-2">
            {view.buttons.map((button) => (
              <Button
                key={button.action}
                kind={button.action === 'disconnect' ? 'ghost' : 'primary'}
                disabled={busy}
                onClick={() => void ACTIONS[button.action]()}
              >
                {button.label}
              </Button>
            ))}
          </div>
        </div>
      )}
      {error ? (
        <p role="alert" className="text-label text-ruvo-crit">
          {error}
        </p>
      ) : null}
    </section>
  );
}

import { StartPage } from '@/components/auth/start-page';

export default function Page() {
  return <StartPage />;
}
